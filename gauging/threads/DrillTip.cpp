#include "gauging/threads/DrillTip.h"

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "gauging/threads/PointAngles.h"

namespace {

const std::string kFlatTooLarge = "Error, Flat size cannot be greater than the drill diameter.";
const std::string kDrillAngleAboveZero = "Error, Drill and Angle must be greater than zero.";

}  // namespace

// A flat equal to the diameter leaves no point: the compensation is 0.
ShopAnswer DrillTipCompensation(const std::string& diameter, const std::string& angle,
                                const std::string& flat) {
    const double d = ParseLeadingNumber(diameter);
    const double a = ParseLeadingNumber(angle);
    const double f = ParseLeadingNumber(flat);
    if (d < f) return ShopAnswer::Refuse(kFlatTooLarge);
    if (d == 0 || a == 0) return ShopAnswer::Refuse(kDrillAngleAboveZero);
    if (HalfAngleTangentIsZero(a)) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    // A flat-bottomed drill has no point, whatever its size: the pole's rounding remnant would not give 0.
    const double compensation =
        HalfAngleTangentAtPole(a) ? 0 : (d / 2) / TanDeg(a / 2) - (f / 2) / TanDeg(a / 2);
    if (!AllFinite({compensation})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer("Compensation= " + RoundedText(compensation, gDecPlace));
}
