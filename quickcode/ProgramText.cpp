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
