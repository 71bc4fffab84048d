/*
 * Screens and converts an angle typed into the angle window. AngleNotationRefusal vets the text;
 * AngleNotationAnswer converts it with DMStoDD or DDtoDMS and prefixes the direction's label.
 */
#include "gauging/shopdata/AngleNotation.h"

#include "common/AngleText.h"
#include "common/NumberText.h"

namespace {

const std::string kEnterData = "Error, Please enter data.";
const std::string kGreaterThanZero = "Value must be greater than zero.";

}  // namespace

std::string AngleNotationRefusal(bool findDms, const std::string& angleText) {
    if (angleText.empty()) return kEnterData;
    if (ParseLeadingNumber(angleText) == 0) return kGreaterThanZero;
    // 0.00001 reads as an angle, but its minutes and seconds are the first four digits: 0 degrees.
    if (!findDms && ParseLeadingNumber(DMStoDD(angleText)) == 0) return kGreaterThanZero;
    return "";
}

std::optional<std::string> AngleNotationAnswer(bool findDms, const std::string& angleText) {
    if (!findDms) return "DD= " + DMStoDD(angleText);
    const std::string dms = DDtoDMS(angleText);
    // DDtoDMS gives the empty text when the minutes or seconds overflow, which becomes no answer
    // here.
    if (dms.empty()) return std::nullopt;
    return "DMS= " + dms;
}
