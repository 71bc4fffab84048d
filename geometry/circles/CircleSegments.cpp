#include "geometry/circles/CircleSegments.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"

namespace {

// The shop's handbook factors: degrees per radian and radians per degree, as written in its tables.
constexpr double kDegreesPerRadian = 57.296;
constexpr double kRadiansPerDegree = 0.01745;

const std::string kHeightArcLength = "Error, Solution not possible with Height and Arc Length only.";
const std::string kArcLengthHeight = "Error, Solution not possible with Arc Length and Height only.";
const std::string kArcLengthChord = "Error, Solution not possible with Arc Length and Chord only.";
const std::string kArcLengthChordLength =
    "Error, Solution not possible with Arc Length and Chord Length only.";
const std::string kHeightOverDiameter = "Error, Height greater than two times the radius.";
const std::string kHeightAtDiameter = "Error, Height equal to or greater than two times the radius";
const std::string kChordAtDiameter = "Error, Chord equal to or greater than two times the radius";
const std::string kChordAtDiameterStop = "Error, Chord equal to or greater than two times the radius.";

// The four rows as the window hands them over; rows are numbered 1 to 4 as on the screen.
class Rows {
  public:
    Rows(const std::string& row1, const std::string& row2, const std::string& row3, const std::string& row4)
        : texts_{row1, row2, row3, row4} {}
    bool Given(int first, int second) const { return Filled(first) && Filled(second); }
    double operator[](int row) const { return ParseLeadingNumber(texts_[row - 1]); }

  private:
    bool Filled(int row) const { return !texts_[row - 1].empty(); }
    std::array<std::string, 4> texts_;
};

SegmentSolution Answer(double value) {
    // Too large or too small for the arithmetic.
    if (!std::isfinite(value)) return {0, kNoSolutionMessage};
    return {value, ""};
}

SegmentSolution Refuse(const std::string& message) {
    return {0, message};
}

// Whether a chord or a height equal to the diameter still fits the circle.
enum class AtDiameter { Refused, Fits };

// The refusal of a chord or height that reaches beyond the diameter R + R, or none. The diameter is
// computed and checked first: one that overflowed would pass the test and leave an answer built on it.
std::optional<SegmentSolution> RefusalBeyondDiameter(double R, double length, const std::string& message,
                                                     AtDiameter atDiameter) {
    const double D = R + R;
    if (!AllFinite({D})) return Refuse(kNoSolutionMessage);
    if (D < length || (D == length && atDiameter == AtDiameter::Refused)) return Refuse(message);
    return std::nullopt;
}

double ChordFromRadiusAngle(double R, double angle) {
    return (R + R) * SinDeg(angle / 2);
}

// The tangent of 90 - angle / 4 degrees: half the chord over the height.
double HalfChordPerHeight(double angle) {
    return TanDeg((180 - angle / 2) / 2);
}

double ChordFromHeightAngle(double h, double angle) {
    const double t = HalfChordPerHeight(angle);
    return h * t + h * t;
}

double RadiusFromChordAngle(double c, double angle) {
    return (c / 2) / SinDeg(angle / 2);
}

double RadiusFromHeightChord(double h, double c) {
    return (c * c + (h * h) * 4) / (h * 8);
}

double HeightFromRadiusAngle(double R, double angle) {
    return R - CosDeg(angle / 2) * R;
}

// The height of the smaller segment whose chord is c.
double SmallHeightFromRadiusChord(double R, double c) {
    return R - std::sqrt((R * R) * 4 - c * c) / 2;
}

// The angle from q = (R - h) / R, the cosine of half the angle. At extreme proportions rounding can put
// q a hair beyond -1 or 1; the arc sine takes it as the end itself: a full circle, or none. A q that
// left the double range (a radius that underflowed to 0, a height that overflowed) gives no angle.
double AngleFromRadiusHeight(double R, double h) {
    const double arcSine = ArcSinDeg((R - h) / R);
    return 180 - (arcSine + arcSine);
}

double ArcFromRadiusAngle(double R, double angle) {
    return R * angle * Pi() / 180;
}

// Rows: 1 arc length, 2 angle, 3 radius, 4 height.
SegmentSolution FindChordLength(const Rows& rows) {
    if (rows.Given(4, 1)) return Refuse(kHeightArcLength);
    if (rows.Given(2, 1)) {
        const double R = rows[1] * kDegreesPerRadian / rows[2];
        return Answer(ChordFromRadiusAngle(R, rows[2]));
    }
    if (rows.Given(3, 1)) {
        const double angle = rows[1] * kDegreesPerRadian / rows[3];
        return Answer(ChordFromRadiusAngle(rows[3], angle));
    }
    if (rows.Given(2, 4)) return Answer(ChordFromHeightAngle(rows[4], rows[2]));
    if (rows.Given(4, 3)) {
        const double R = rows[3], h = rows[4];
        if (const auto refusal = RefusalBeyondDiameter(R, h, kHeightOverDiameter, AtDiameter::Fits))
            return *refusal;
        const double D = R + R;
        return Answer(std::sqrt(D * D - ((R - h) * (R - h)) * 4));
    }
    return Answer(ChordFromRadiusAngle(rows[3], rows[2]));
}

// Rows: 1 arc length, 2 angle, 3 chord length, 4 height.
SegmentSolution FindRadius(const Rows& rows) {
    if (rows.Given(4, 1)) return Refuse(kArcLengthHeight);
    if (rows.Given(3, 1)) return Refuse(kArcLengthChord);
    if (rows.Given(4, 3)) {
        const double h = rows[4], c = rows[3];
        return Answer(((h * h) * 4 + c * c) / (h * 8));
    }
    if (rows.Given(2, 1)) return Answer(rows[1] * kDegreesPerRadian / rows[2]);
    if (rows.Given(3, 2)) return Answer(RadiusFromChordAngle(rows[3], rows[2]));
    const double angle = rows[2];
    return Answer((rows[4] * HalfChordPerHeight(angle)) / SinDeg(angle / 2));
}

// Rows: 1 arc length, 2 angle, 3 radius, 4 chord length.
SegmentSolution FindHeight(const Rows& rows) {
    if (rows.Given(4, 1)) return Refuse(kArcLengthChordLength);
    if (rows.Given(4, 2)) {
        const double R = RadiusFromChordAngle(rows[4], rows[2]);
        return Answer(HeightFromRadiusAngle(R, rows[2]));
    }
    if (rows.Given(3, 1)) {
        const double angle = rows[1] * kDegreesPerRadian / rows[3];
        return Answer(HeightFromRadiusAngle(rows[3], angle));
    }
    if (rows.Given(2, 1)) {
        const double R = rows[1] * kDegreesPerRadian / rows[2];
        return Answer(HeightFromRadiusAngle(R, rows[2]));
    }
    if (rows.Given(3, 4)) {
        const double R = rows[3], c = rows[4];
        if (const auto refusal = RefusalBeyondDiameter(R, c, kChordAtDiameter, AtDiameter::Refused))
            return *refusal;
        return Answer(R - std::sqrt(R * R - (c / 2) * (c / 2)));
    }
    return Answer(HeightFromRadiusAngle(rows[3], rows[2]));
}

// Rows: 1 height, 2 chord length, 3 radius, 4 angle.
SegmentSolution FindArcLength(const Rows& rows) {
    if (rows.Given(4, 2)) {
        const double angle = rows[4];
        const double R = RadiusFromChordAngle(rows[2], angle);
        return Answer(ArcFromRadiusAngle(R, angle));
    }
    if (rows.Given(3, 2)) {
        const double R = rows[3], c = rows[2];
        if (const auto refusal = RefusalBeyondDiameter(R, c, kChordAtDiameter, AtDiameter::Refused))
            return *refusal;
        return Answer(ArcFromRadiusAngle(R, AngleFromRadiusHeight(R, SmallHeightFromRadiusChord(R, c))));
    }
    if (rows.Given(1, 2)) {
        const double h = rows[1];
        const double R = RadiusFromHeightChord(h, rows[2]);
        return Answer(ArcFromRadiusAngle(R, AngleFromRadiusHeight(R, h)));
    }
    if (rows.Given(1, 3)) {
        const double R = rows[3], h = rows[1];
        if (const auto refusal = RefusalBeyondDiameter(R, h, kHeightAtDiameter, AtDiameter::Refused))
            return *refusal;
        return Answer(ArcFromRadiusAngle(R, AngleFromRadiusHeight(R, h)));
    }
    if (rows.Given(4, 3)) return Answer(rows[3] * kRadiansPerDegree * rows[4]);
    const double angle = rows[4];
    const double R = RadiusFromChordAngle(ChordFromHeightAngle(rows[1], angle), angle);
    return Answer(ArcFromRadiusAngle(R, angle));
}

// Rows: 1 height, 2 chord length, 3 radius, 4 arc length.
SegmentSolution FindAngle(const Rows& rows) {
    if (rows.Given(1, 4)) return Refuse(kArcLengthHeight);
    if (rows.Given(2, 4)) return Refuse(kArcLengthChordLength);
    if (rows.Given(3, 2)) {
        const double R = rows[3], c = rows[2];
        if (const auto refusal = RefusalBeyondDiameter(R, c, kChordAtDiameterStop, AtDiameter::Refused))
            return *refusal;
        return Answer(AngleFromRadiusHeight(R, SmallHeightFromRadiusChord(R, c)));
    }
    if (rows.Given(1, 2)) {
        const double h = rows[1];
        return Answer(AngleFromRadiusHeight(RadiusFromHeightChord(h, rows[2]), h));
    }
    if (rows.Given(1, 3)) {
        const double R = rows[3], h = rows[1];
        if (const auto refusal = RefusalBeyondDiameter(R, h, kHeightAtDiameter, AtDiameter::Refused))
            return *refusal;
        return Answer(AngleFromRadiusHeight(R, h));
    }
    return Answer(rows[4] * kDegreesPerRadian / rows[3]);
}

}  // namespace

SegmentSolution SolveCircleSegment(int target, const std::string& row1, const std::string& row2,
                                   const std::string& row3, const std::string& row4) {
    const Rows rows(row1, row2, row3, row4);
    switch (target) {
        case kFindChordLength:
            return FindChordLength(rows);
        case kFindRadius:
            return FindRadius(rows);
        case kFindHeight:
            return FindHeight(rows);
        case kFindArcLength:
            return FindArcLength(rows);
        case kFindAngle:
            return FindAngle(rows);
        default:
            return Refuse(kNoSolutionMessage);
    }
}
