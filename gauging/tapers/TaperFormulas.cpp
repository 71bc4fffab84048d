/*
 * Builds the answer text for each mode of the tapers window. Every mode rests on one relation: the
 * diameter change equals the taper per foot divided by 12, times the length. The first value is
 * rounded through FirstLine. When both ends and the length are known, TaperWithAngles adds four
 * angle lines from AnglePerSide, rounded to 6 places. A zero radius growth or any value that fails
 * the isfinite check turns the whole answer into nullopt. The three label tables differ only in
 * spacing and capitals, and each mode keeps its own wording.
 */
#include "gauging/tapers/TaperFormulas.h"

#include <cmath>

#include "common/AngleText.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"

namespace {

// Radians to degrees, the handbook's own factor for the taper angles.
constexpr double kDegreesPerRadian = 57.2957795130823;

// The four angle lines; each mode writes its labels its own way.
struct AngleLabels {
    const char* includedDms;
    const char* perSideDms;
    const char* includedDd;
    const char* perSideDd;
};
// kEndLabels serves the large-end, small-end and length modes.
const AngleLabels kEndLabels = {
    "Included Angle DMS= ", "Angle per Side DMS= ", "Included Angle DD= ", "Angle per Side DD= "};
const AngleLabels kTpfFromEndsLabels = {
    "Included Angle DMS= ", "Angle per Side DMS=", "Included Angle DD= ", "Angle per Side DD= "};
const AngleLabels kFromTpfLabels = {
    "Included Angle DMS= ", "Angle Per Side DMS= ", "Included Angle DD= ", "Angle Per Side DD= "};

// The angle between the axis and the surface: the radius grows by halfGrowth over the run.
std::optional<double> AnglePerSide(double run, double halfGrowth) {
    // Equal ends or a zero taper per foot give no angle, so the division below is never made by
    // zero.
    if (halfGrowth == 0) return std::nullopt;
    // For example, a run of 12 and a growth of 0.25 (taper per foot 0.5) give 90 minus atan(48) in
    // degrees, about 1.193489 per side.
    const double angle = RoundHalfEven(90 - std::atan(run / halfGrowth) * kDegreesPerRadian, 6);
    if (!std::isfinite(angle)) return std::nullopt;
    return angle;
}

std::string AngleLines(double perSide, const AngleLabels& labels) {
    // The included angle is twice the per-side angle. Each is written both in DMS through DDtoDMS
    // and in decimal degrees.
    const double included = perSide + perSide;
    return std::string(labels.includedDms) + DDtoDMS(NumberToText(included)) + kNewLine + labels.perSideDms +
           DDtoDMS(NumberToText(perSide)) + kNewLine + labels.includedDd + NumberToText(included) + kNewLine +
           labels.perSideDd + NumberToText(perSide);
}

std::optional<std::string> FirstLine(const char* label, double value, int places) {
    const double rounded = RoundHalfEven(value, places);
    if (!std::isfinite(rounded)) return std::nullopt;
    return label + NumberToText(rounded);
}

// The first line and the angles of a taper whose ends and length are all known.
std::optional<std::string> TaperWithAngles(const char* label, double value, int places, double smallEnd,
                                           double largeEnd, double length, const AngleLabels& labels) {
    const std::optional<std::string> first = FirstLine(label, value, places);
    // Half the change in diameter is how far the radius grows over the length.
    const std::optional<double> perSide = AnglePerSide(length, (largeEnd - smallEnd) / 2);
    // Both parts are computed first, and a failure in either drops the whole answer.
    if (!first || !perSide) return std::nullopt;
    return *first + kNewLine + AngleLines(*perSide, labels);
}

}  // namespace

std::optional<std::string> TaperLargeEnd(double smallEnd, double length, double taperPerFoot, int places) {
    // For example, a small end of 1, a length of 6 and a taper per foot of 0.5 give 0.5 / 12 * 6 =
    // 0.25, so the large end is 1.25.
    const double largeEnd = taperPerFoot / 12 * length + smallEnd;
    return TaperWithAngles("Large End= ", largeEnd, places, smallEnd, largeEnd, length, kEndLabels);
}

std::optional<std::string> TaperSmallEnd(double largeEnd, double length, double taperPerFoot, int places) {
    // With the same numbers the other way round, a large end of 1.25 less 0.25 gives a small end
    // of 1.
    const double smallEnd = largeEnd - taperPerFoot / 12 * length;
    return TaperWithAngles("Small End= ", smallEnd, places, smallEnd, largeEnd, length, kEndLabels);
}

std::optional<std::string> TaperLength(double smallEnd, double largeEnd, double taperPerFoot, int places) {
    // For example, ends of 1 and 1.25 with a taper per foot of 0.5 give 0.25 / 0.5 * 12 = 6.
    const double length = (largeEnd - smallEnd) / taperPerFoot * 12;
    return TaperWithAngles("Length= ", length, places, smallEnd, largeEnd, length, kEndLabels);
}

std::optional<std::string> TaperTpfFromEnds(double smallEnd, double largeEnd, double length, int places) {
    // Ends of 1 and 1.25 over a length of 6 give 0.25 / 6 * 12 = 0.5 per foot.
    const double taperPerFoot = (largeEnd - smallEnd) / length * 12;
    return TaperWithAngles("Taper per Foot= ", taperPerFoot, places, smallEnd, largeEnd, length,
                           kTpfFromEndsLabels);
}

std::optional<std::string> TaperAmount(double length, double taperPerFoot, int places) {
    // This mode gives only the diameter change over the length, with no angle lines.
    return FirstLine("TaperAmount= ", taperPerFoot / 12 * length, places);
}

std::optional<std::string> TaperAnglesFromTpf(double taperPerFoot) {
    // Over one foot the radius grows by half the taper per foot, which gives the per-side angle
    // directly.
    const std::optional<double> perSide = AnglePerSide(12, taperPerFoot / 2);
    if (!perSide) return std::nullopt;
    return AngleLines(*perSide, kFromTpfLabels);
}

std::optional<std::string> TaperTpfFromAngle(const std::string& angleText, int places) {
    // Only the number at the start of the text is used, as decimal degrees per side.
    const double angle = ParseLeadingNumber(angleText);
    // 90 itself keeps the handbook's very large value; the other poles give no taper.
    if (angle != 90 && CosineVanishes(angle)) return std::nullopt;
    // The tangent times 12 is the radius growth per foot, and doubling it gives the diameter
    // growth. For example, 1 degree gives about 0.2095 per side and 0.4189 per foot.
    const double perSide = TanDeg(angle) * 12;
    return FirstLine("Taper per Foot= ", perSide + perSide, places);
}
