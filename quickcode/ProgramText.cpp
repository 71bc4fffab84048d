/*
 * Turns typed box texts positive, lays numbers out as program words, and judges whether a
 * program's numbers stay within a double's exact digits; MostDecimals gives
 * HoldsEveryNumberExactly the places a pattern writes.
 */
#include "quickcode/ProgramText.h"

#include "common/DegreeTrig.h"
#include "common/NumberText.h"

std::string PositiveText(const std::string& text) {
    const double value = ParseLeadingNumber(text);
    // Zero, positive values and any value that does not compare below zero leave the text as
    // typed.
    if (!(value < 0)) return text;
    return NumberToText(Negate(value)).substr(1);  // a positive value's text starts with its sign blank
}

bool TurnsBeyondTheRange(const std::string& text) {
    return ParseLeadingNumber(text) < 0 && ParseLeadingNumber(PositiveText(text)) == 0;
}

bool WrittenAsZero(double value, const std::string& pattern) {
    return ParseLeadingNumber(FormatByPattern(value, pattern)) == 0;
}

std::string ProgramNumber(double value, const std::string& pattern) {
    std::string text = FormatByPattern(value, pattern);
    // The sign goes only when nothing but '-', '0' and '.' remain: "-0.0" becomes "0.0", while
    // "-0.05" keeps it.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string LatheNumber(double value) {
    return ProgramNumber(value, kLatheDigits);
}

int MostDecimals(const std::string& pattern) {
    const std::size_t point = pattern.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

bool HoldsEveryNumberExactly(const std::string& text, int decimals) {
    // With four decimals, 11 whole digits are allowed: 12345678901.5 passes, 123456789012.0 fails.
    const int mostWholeDigits = kExactDigits - decimals;
    int wholeDigits = 0;  // of the number being read, from its first digit other than 0 on
    bool inDecimals = false;
    for (const char c : text) {
        if (c == '.') {
            inDecimals = true;
        } else if (c >= '0' && c <= '9') {
            if (inDecimals || (wholeDigits == 0 && c == '0')) continue;
            if (++wholeDigits > mostWholeDigits) return false;
        } else {
            wholeDigits = 0;
            inDecimals = false;
        }
    }
    return true;
}
