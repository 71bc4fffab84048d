/*
 * Screens and works out tool nose radius compensation from a typed radius and angle, the angle in
 * decimal degrees or as dd.mmss read through DMStoDD. The offsets come from the tangent of half
 * the angle and are written under the lathe, mill and cross-over headings.
 */
#include "gauging/shopdata/ToolRadiusComp.h"

#include "common/AngleText.h"
#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"

namespace {

const std::string kFillBothFields = "Error, Please fill both data fields.";

double AngleInDegrees(const std::string& angleText, bool dms) {
    return ParseLeadingNumber(dms ? DMStoDD(angleText) : angleText);
}

}  // namespace

std::string ToolRadiusRefusal(const std::string& radiusText, const std::string& angleText, bool dms) {
    if (radiusText.empty() || angleText.empty()) return kFillBothFields;
    if (ParseLeadingNumber(radiusText) <= 0 || ParseLeadingNumber(angleText) <= 0)
        return kValuesAboveZeroMessage;
    // A positive dd.mmss text can still convert to 0 degrees, so the converted angle is checked
    // too.
    if (AngleInDegrees(angleText, dms) <= 0) return kValuesAboveZeroMessage;
    return "";
}

std::optional<std::string> ToolRadiusAnswer(const std::string& radiusText, const std::string& angleText,
                                            bool dms, int places) {
    const double angle = AngleInDegrees(angleText, dms);
    const double radius = ParseLeadingNumber(radiusText);
    if (AtLeast(angle, 180)) return std::nullopt;

    const double halfTan = TanDeg(angle / 2);
    // At 90 degrees tan 45 = 1, so for a 0.03 radius alongFace is 0, across is 2 × 0.03 × 1 / 2 =
    // 0.03, vertical is 0 and horizontal is 0.03.
    const double alongFace = radius * (1 - halfTan);
    // tan(A) * along-face, written with the half-angle tangent alone: the same value, but it stays exact
    // at 90 degrees, where tan(A) is at its pole and (1 - tan(A/2)) all but vanishes.
    const double across = 2 * radius * halfTan / (1 + halfTan);
    const double acrossDoubled = across + across;
    const double vertical = radius - across;
    const double horizontal = radius - alongFace;
    if (!AllFinite({alongFace, across, acrossDoubled, vertical, horizontal})) return std::nullopt;

    const auto line = [places](const char* label, double value) {
        return label + RoundedText(value, places) + kNewLine;
    };
    // The lathe's X and the mill's Y are both across, and the mill's X is the lathe's Z; only the
    // last line has no newline after it.
    return "***Lathe***" + kNewLine + line("X= ", across) + line("Z= ", alongFace) +
           line("X Doubled= ", acrossDoubled) + "***Mill***" + kNewLine + line("X= ", alongFace) +
           line("Y= ", across) + "***Cross Over***" + kNewLine + line("Vertical= ", vertical) +
           "Horizontal= " + RoundedText(horizontal, places);
}
