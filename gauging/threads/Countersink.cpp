#include "gauging/threads/Countersink.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "gauging/threads/PointAngles.h"

namespace {

const std::string kOnlyTwoFields = "Please fill only two data fields.";

// The shop's rounded pi and radians per degree.
constexpr double kRoundedPi = 3.1416;
constexpr double kRadiansPerDegree = 0.0174533;

double TanOfHalf(double includedAngle) {
    return std::tan((includedAngle / 2) * kRoundedPi / 180);
}

CountersinkAnswer Answer(CountersinkBox box, double value, int places) {
    if (!AllFinite({value})) return {ShopAnswer::Refuse(kNoSolutionMessage), box, false};
    return {ShopAnswer::Answer(RoundedText(value, places)), box, false};
}

CountersinkAnswer Refused(const std::string& message, bool askAgain = false) {
    return {ShopAnswer::Refuse(message), kDepthBox, askAgain};
}

// A flat countersink (half the angle at the tangent's pole) has no depth: exactly 0, where the shop's
// 3.1416 would leave a tangent of a few hundred thousand and a depth a hair below 0.
CountersinkAnswer DepthFrom(double angle, double diameter) {
    if (diameter == 0 || angle == 0) return Refused(kValuesAboveZeroMessage);
    if (HalfAngleTangentIsZero(angle)) return Refused(kNoSolutionMessage);
    if (HalfAngleTangentAtPole(angle)) return Answer(kDepthBox, 0, gDecPlace);
    return Answer(kDepthBox, (diameter / 2) / TanOfHalf(angle), gDecPlace);
}

CountersinkAnswer DiameterFrom(double angle, double depth) {
    if (depth == 0 || angle == 0) return Refused(kValuesAboveZeroMessage);
    if (HalfAngleTangentAtPole(angle)) return Refused(kNoSolutionMessage);
    return Answer(kDiameterBox, 2 * (TanOfHalf(angle) * depth), gDecPlace);
}

// The angle between the top face and a flank is rounded to 4 places before it is doubled: 44.99998
// becomes 45, so the included angle comes out 90. A slope that overflows would give a flank angle of
// 90 from no number at all.
CountersinkAnswer AngleFrom(double diameter, double depth) {
    if (depth == 0 || diameter == 0) return Refused(kValuesAboveZeroMessage);
    const double slope = depth / (diameter / 2);
    if (!AllFinite({slope})) return Refused(kNoSolutionMessage);
    const double edgeAngle = RoundHalfEven(std::atan(slope) / kRadiansPerDegree, 4);
    return Answer(kAngleBox, 180 - 2 * edgeAngle, 1);
}

}  // namespace

CountersinkAnswer SolveCountersink(const CountersinkEntries& entries) {
    const bool hasAngle = !entries.angle.empty();
    const bool hasDiameter = !entries.diameter.empty();
    const bool hasDepth = !entries.depth.empty();
    const int filled = int{hasAngle} + int{hasDiameter} + int{hasDepth};
    if (filled == 3) return Refused(kOnlyTwoFields, true);
    if (filled < 2) return Refused(kFillTwoFieldsMessage, true);

    const double angle = ParseLeadingNumber(entries.angle);
    const double diameter = ParseLeadingNumber(entries.diameter);
    const double depth = ParseLeadingNumber(entries.depth);
    if (hasAngle && hasDiameter) return DepthFrom(angle, diameter);
    if (hasDepth && hasAngle) return DiameterFrom(angle, depth);
    return AngleFrom(diameter, depth);
}
