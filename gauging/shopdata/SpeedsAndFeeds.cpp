/*
 * Screens and works out the surface-speed and feed windows' answers from typed text. Surface and
 * spindle speed convert through the shop's pi on a diameter in inches. The feed answer first turns
 * the typed speed into both surface and spindle speed, then divides or multiplies the feed by the
 * teeth and spindle speed. Each answer is nullopt when a value it would write is not finite.
 */
#include "gauging/shopdata/SpeedsAndFeeds.h"

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"

namespace {

const std::string kFillBothFields = "You must fill both data fields.";
const std::string kFillFourFields = "You must fill all four data fields.";

constexpr double kShopPi = 3.1416;
constexpr double kRpmPerSfmOnOneInch = 3.81972;

// 500 rpm on a 1-inch diameter gives 500 × 3.1416 × 1 / 12 = 130.9 surface feet per minute.
double SurfaceFeetPerMinute(double rpm, double diameter) {
    return rpm * kShopPi * diameter / 12;
}

// Nullopt when the circumference overflows: it would divide any speed down to a finite 0.
std::optional<double> RevolutionsPerMinute(double sfm, double diameter) {
    const double circumference = diameter * kShopPi;
    if (!AllFinite({circumference})) return std::nullopt;
    // 100 surface feet per minute on a 1-inch diameter gives 1200 / 3.1416 = 381.97, which rounds
    // to 382.
    return (sfm * 12) / circumference;
}

}  // namespace

std::string SurfaceSpeedRefusal(const std::string& speedText, const std::string& diameterText) {
    if (speedText.empty() || diameterText.empty()) return kFillBothFields;
    if (ParseLeadingNumber(speedText) == 0 || ParseLeadingNumber(diameterText) == 0)
        return kValuesAboveZeroMessage;
    return "";
}

std::optional<std::string> SurfaceSpeedAnswer(bool findRpm, const std::string& speedText,
                                              const std::string& diameterText) {
    const double speed = ParseLeadingNumber(speedText);
    const double diameter = ParseLeadingNumber(diameterText);
    const std::optional<double> result =
        findRpm ? RevolutionsPerMinute(speed, diameter) : SurfaceFeetPerMinute(speed, diameter);
    if (!result) return std::nullopt;
    // The finite check runs on the rounded value, the one that is written.
    const double rounded = RoundHalfEven(*result, 1);
    if (!AllFinite({rounded})) return std::nullopt;
    return (findRpm ? "Revolutions Per Minute = " : "Surface Feet Per Minute = ") + NumberToText(rounded);
}

std::string FeedRefusal(const FeedTexts& texts) {
    const std::string* boxes[] = {&texts.feed, &texts.speed, &texts.diameter, &texts.teeth};
    // Emptiness is checked on all four boxes before any value, so the empty-box message wins over
    // the 0-or-less one.
    for (const std::string* box : boxes)
        if (box->empty()) return kFillFourFields;
    for (const std::string* box : boxes)
        if (ParseLeadingNumber(*box) <= 0) return kValuesAboveZeroNoStopMessage;
    return "";
}

std::optional<std::string> FeedAnswer(bool toIpm, bool spindleSpeedGiven, const FeedTexts& texts,
                                      int places) {
    const double feed = ParseLeadingNumber(texts.feed);
    const double speed = ParseLeadingNumber(texts.speed);
    const double diameter = ParseLeadingNumber(texts.diameter);
    const double teeth = ParseLeadingNumber(texts.teeth);

    // A typed spindle speed is turned into surface speed here, and rpm below is then worked back
    // from it rather than taken as typed.
    const double sfm = spindleSpeedGiven ? SurfaceFeetPerMinute(speed, diameter) : speed;
    // 130.9 surface feet per minute on a 1-inch diameter gives 130.9 × 3.81972 ≈ 500 rpm.
    const double rpm = sfm / diameter * kRpmPerSfmOnOneInch;
    // Every value comes from the unrounded ones; only the written values are rounded. A feed per minute
    // is shared by the teeth passing per minute: when their count overflows, the feed per tooth and the
    // feed per revolution would come out as a finite 0.
    const double perToothDivisor = toIpm ? teeth : teeth * rpm;
    const double perTooth = feed / perToothDivisor;
    // To IPM, 0.004 per revolution at 500 rpm with 2 teeth gives 2.0 per minute and 0.002 per
    // tooth. To IPR, 2.0 per minute gives 2.0 / (2 × 500) = 0.002 per tooth and 2 × 0.002 = 0.004
    // per revolution.
    const double converted = toIpm ? feed * rpm : teeth * perTooth;
    if (!AllFinite({sfm, rpm, perToothDivisor, perTooth, converted})) return std::nullopt;

    const std::string perToothLine = "Feed Per Tooth= " + RoundedText(perTooth, places);
    const std::string convertedLine =
        (toIpm ? "Inches per Minute= " : "Inches per Revolution= ") + RoundedText(converted, places);
    // Both speeds are written as whole numbers.
    const std::string speedLine = spindleSpeedGiven ? "Surface Feet per Minute= " + RoundedText(sfm, 0)
                                                    : "Revolutions per Minute= " + RoundedText(rpm, 0);
    // Converting to IPM puts the converted feed first; converting to IPR puts the per-tooth feed
    // first.
    return toIpm ? convertedLine + kNewLine + perToothLine + kNewLine + speedLine
                 : perToothLine + kNewLine + convertedLine + kNewLine + speedLine;
}
