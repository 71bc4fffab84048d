#include "geometry/points/ArcCenters.h"

#include <algorithm>
#include <cmath>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "geometry/points/PointsAndLines.h"

namespace {

double Rounded(double x) {
    return RoundHalfEven(x, gDecPlace);
}

// A cosine or a squared length that should be exactly at its limit may miss it in the last digit.
bool WithinUnit(double u) {
    return std::fabs(u) <= 1 || NearlyEqual(std::fabs(u), 1);
}

// Completes the offsets of one centre from p (from the start point, first axis) and q (from the end
// point, second axis), both rounded: the other two follow from the rounded values.
std::optional<ArcCentreOffsets> CompleteOffsets(double p, double q, double a, double b) {
    const double s = Rounded(b + q);
    const double t = Rounded(Negate(a) + p);
    if (!AllFinite({p, q, s, t})) return std::nullopt;
    return ArcCentreOffsets{p, s, t, q};
}

// With the end point on one of the axes the angle construction divides by zero: the centre then lies
// on the chord's perpendicular bisector, sqrt(r^2 - (c/2)^2) from the chord's middle.
std::optional<ArcCentreOffsets> ByChord(double a, double b, double r) {
    const double squares = a * a + b * b;
    if (!AllFinite({squares})) return std::nullopt;
    const double c = std::sqrt(squares);
    if (c == 0) return std::nullopt;
    const double ratio = c / 2 / r;
    if (!WithinUnit(ratio)) return std::nullopt;
    const double h = std::fabs(r) * std::sqrt(std::max(0.0, 1 - ratio * ratio));
    const double centreX = a / 2 + h * b / c;
    const double centreY = b / 2 - h * a / c;
    return CompleteOffsets(Rounded(centreX), Rounded(centreY - b), a, b);
}

}  // namespace

std::optional<ArcCentreOffsets> ArcCenterOffsets(double a, double b, double r) {
    if (r == 0) return std::nullopt;
    if (a == 0 || b == 0) return ByChord(a, b, r);
    // A slope that overflowed would pass for a right angle.
    const double slope = Negate(a) / b;
    if (!AllFinite({slope})) return std::nullopt;
    const double a1 = std::atan(slope) * 180 / Pi();
    const double chord = a / CosDeg(Negate(a1 - 90));
    const double u = Negate(chord) / 2 / r;
    if (!WithinUnit(u)) return std::nullopt;  // the points lie more than a diameter apart
    const double beta = ArcCosDeg(u);         // a hair beyond -1 or 1 is taken as that end
    const double p = Rounded(r * SinDeg(beta - a1));
    const double q = Rounded(r * SinDeg(beta - (90 - a1)));
    return CompleteOffsets(p, q, a, b);
}
