/*
 * Turns the tap window's entries into the drill's diameter text, or a refusal. The entries are
 * checked in this order: any empty field, a zero pitch, a zero percent, then the tap type. The
 * drill is computed in the tap's own units and written in inches with millimetres in brackets.
 */
#include "gauging/threads/TapDrill.h"

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "gauging/threads/ThreadMessages.h"

namespace {

const std::string kTapFillAll = "Error, Please fill all three data fields.";
const std::string kTapPercentAboveZero = "Error, Percent value must be greater than zero.";

constexpr double kMmToInch = 0.03937;
constexpr double kInchToMm = 25.4;

double TapDiameter(const TapEntries& entries) {
    const double size = ParseLeadingNumber(entries.tapSize);
    // A numbered tap stands for 0.06 + 0.013 * N inches, so number 10 gives 0.19. Any other entry
    // is the diameter itself.
    return entries.tapNumber ? 0.06 + 0.013 * size : size;
}

// The drill diameter, in inches for an inch tap and in millimetres for a metric one.
double DrillDiameter(const TapEntries& entries, double pitch, double percent) {
    const double tap = TapDiameter(entries);
    const bool cutting = entries.tapType == kCuttingTap;
    if (entries.metric) return tap - (percent * pitch) / (cutting ? 76.98 : 147.06);
    // For an inch cutting tap of 0.25 at 20 TPI and 75 %, this gives 0.25 - 75 * 0.013 / 20 = 0.25
    // - 0.04875 = 0.20125.
    return tap - (percent * (cutting ? 0.013 : 0.0068)) / pitch;
}

}  // namespace

ShopAnswer TapDrillAnswer(const TapEntries& entries) {
    if (entries.pitch.empty() || entries.percent.empty() || entries.tapSize.empty())
        return ShopAnswer::Refuse(kTapFillAll);
    const double pitch = ParseLeadingNumber(entries.pitch);
    if (pitch == 0) return ShopAnswer::Refuse(kPitchAboveZero);
    const double percent = ParseLeadingNumber(entries.percent);
    if (percent == 0) return ShopAnswer::Refuse(kTapPercentAboveZero);
    if (entries.tapType < kCuttingTap || entries.tapType > kFormingTap)
        return ShopAnswer::NoAnswer(kChooseEntryMessage);

    const double drill = DrillDiameter(entries, pitch, percent);
    const double inches = entries.metric ? drill * kMmToInch : drill;
    const double millimetres = entries.metric ? drill : drill * kInchToMm;
    // A pitch near zero can make the quotient infinite, so such a result gets the no-answer
    // refusal.
    if (!AllFinite({inches, millimetres})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer("Minor Dia.= " + RoundedText(inches, gDecPlace) + kNewLine + "[" +
                              RoundedText(millimetres, gDecPlace) + " mm]");
}
