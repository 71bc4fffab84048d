#include "quickcode/ProgramText.h"

#include "common/DegreeTrig.h"
#include "common/NumberText.h"

std::string PositiveText(const std::string& text) {
    const double value = ParseLeadingNumber(text);
    if (!(value < 0)) return text;
    return NumberToText(Negate(value)).substr(1);  // a positive value's text starts with its sign blank
}

bool WrittenAsZero(double value, const std::string& pattern) {
    return ParseLeadingNumber(FormatByPattern(value, pattern)) == 0;
}

std::string ProgramNumber(double value, const std::string& pattern) {
    std::string text = FormatByPattern(value, pattern);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string LatheNumber(double value) {
    return ProgramNumber(value, kLatheDigits);
}

bool HoldsEveryNumberExactly(const std::string& text) {
    int significant = 0;  // of the number being read, from its first digit other than 0 on
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (significant > 0 || c != '0') ++significant;
            if (significant > kMostExactDigits) return false;
        } else if (c != '.') {
            significant = 0;
        }
    }
    return true;
}
