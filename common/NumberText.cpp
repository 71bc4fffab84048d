#include "common/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the number shape (sign, digits with at most one ".", exponent) that starts at `begin` ends,
// and whether it held a digit. An "E" without digits after it is not part of the number.
struct NumberSpan {
    std::size_t end;
    bool hasDigits;
};

NumberSpan ScanNumber(const std::string& text, std::size_t begin) {
    std::size_t i = begin;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool hasDigits = false;
    bool hasPoint = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            hasDigits = true;
        } else if (text[i] == '.' && !hasPoint) {
            hasPoint = true;
        } else {
            break;
        }
    }
    if (!hasDigits) return {begin, false};
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentDigits = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j > exponentDigits) i = j;
    }
    return {i, true};
}

// The value of a scanned number; nullopt when it lies beyond the double range either way. A magnitude
// below the smallest full-precision double counts as beyond it: it would pass a "greater than zero"
// check and then divide into infinity.
std::optional<double> ValueOf(const std::string& text, std::size_t begin, std::size_t end) {
    const bool negative = text[begin] == '-';
    if (text[begin] == '+' || text[begin] == '-') ++begin;
    double magnitude = 0;
    const auto [ptr, error] = std::from_chars(text.data() + begin, text.data() + end, magnitude);
    if (error != std::errc() || ptr != text.data() + end) return std::nullopt;
    if (magnitude == 0) return 0.0;  // "-0" is plain zero
    if (magnitude < std::numeric_limits<double>::min()) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

// Exactly one number, optionally between blanks; the reading of settings texts and strict inputs.
std::optional<double> ReadStrictly(const std::string& text) {
    if (!HoldsOneNumber(text)) return std::nullopt;
    const std::string trimmed = TrimText(text);
    return ValueOf(trimmed, 0, trimmed.size());
}

// The magnitude taken to 15 significant digits: the digits without trailing zeros and the decimal
// exponent of the first one (0.0125 is "125" with exponent -2). Zero is "0" with exponent 0.
struct SignificantDigits {
    std::string digits;
    int exponent;
};

SignificantDigits FifteenDigits(double x) {
    const double magnitude = std::fabs(x);
    if (magnitude == 0) return {"0", 0};
    std::array<char, 32> buffer{};
    // "d.ddddddddddddddE+XX": the correctly rounded 15 significant digits.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, 14);
    const std::string written(buffer.data(), result.ptr);
    const std::size_t e = written.find('e');
    std::string digits = written.substr(0, 1) + written.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    const std::size_t exponentStart = written[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(written.data() + exponentStart, written.data() + written.size(), exponent);
    return {digits, exponent};
}

// The 15-digit form laid out in plain notation: the whole digits (empty below 1) and the fraction.
struct PlainDigits {
    std::string whole;
    std::string fraction;
};

PlainDigits Plain(const SignificantDigits& d) {
    if (d.exponent < 0) return {"", std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits};
    const auto wholeCount = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= wholeCount) return {d.digits + std::string(wholeCount - d.digits.size(), '0'), ""};
    return {d.digits.substr(0, wholeCount), d.digits.substr(wholeCount)};
}

// Magnitudes from 1E15 up are written as mantissa and exponent: "1E+15", "1.23456789012346E+15"
// (the exponent then always has at least two digits).
constexpr int kFirstExponentForm = 15;

std::string ExponentForm(const SignificantDigits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    return text + "E+" + IntegerToText(d.exponent);
}

// The unsigned digits of |x|; below 1 without a whole part, so 0.5 is ".5". Zero is "0".
std::string MagnitudeText(double x) {
    const SignificantDigits d = FifteenDigits(x);
    if (d.exponent >= kFirstExponentForm) return ExponentForm(d);
    const PlainDigits p = Plain(d);
    return p.fraction.empty() ? p.whole : p.whole + "." + p.fraction;
}

// The nearest whole number, exact halves to the even one; independent of the FPU rounding mode.
double RoundWholeHalfEven(double s) {
    const double below = std::floor(s);
    const double fraction = s - below;  // exact for every double
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

double PowerOfTen(int n) {
    double power = 1;
    for (int i = 0; i < n; ++i) power *= 10;  // exact up to 1E22
    return power;
}

// Adds one unit in the last place of a decimal digit text: "129" gives "130", "99" gives "100".
std::string IncrementDigits(std::string digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// The 15-digit form of |x| rounded in decimal to `places` fraction digits, halves away from zero;
// the fraction has exactly `places` digits.
PlainDigits RoundedDecimal(double x, std::size_t places) {
    PlainDigits p = Plain(FifteenDigits(x));
    const bool roundUp = p.fraction.size() > places && p.fraction[places] >= '5';
    p.fraction.resize(places, '0');
    if (!roundUp) return p;
    const std::string all = IncrementDigits(p.whole + p.fraction);
    const std::size_t wholeCount = all.size() - places;
    return {all.substr(0, wholeCount), all.substr(wholeCount)};
}

}  // namespace

bool HoldsOneNumber(const std::string& text) {
    const std::string trimmed = TrimText(text);
    const NumberSpan span = ScanNumber(trimmed, 0);
    return span.hasDigits && span.end == trimmed.size();
}

double ParseLeadingNumber(const std::string& text) {
    std::string packed;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    }
    const NumberSpan span = ScanNumber(packed, 0);
    if (!span.hasDigits) return 0;
    // Beyond the double range (overflow or underflow) reads as 0, like no number at all.
    return ValueOf(packed, 0, span.end).value_or(0.0);
}

// A value that is not finite has no digits; the windows' checks keep such values away, and an empty
// text shows no answer rather than a wrong one.
std::string NumberToText(double x) {
    if (!std::isfinite(x)) return "";
    return (x < 0 ? "-" : " ") + MagnitudeText(x);
}

std::optional<std::string> NumberToText(const std::string& text) {
    const std::optional<double> value = ReadStrictly(text);
    if (!value) return std::nullopt;
    return NumberToText(*value);
}

std::string NumberToPlainText(double x) {
    if (!std::isfinite(x)) return "";
    const std::string magnitude = MagnitudeText(x);
    return (x < 0 ? "-" : "") + (magnitude.front() == '.' ? "0" + magnitude : magnitude);
}

std::string IntegerToText(std::int32_t n) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    return std::string(buffer.data(), result.ptr);
}

std::optional<std::int16_t> TextToInteger(const std::string& text) {
    const std::optional<double> value = ReadStrictly(text);
    if (!value) return std::nullopt;
    const std::optional<std::int32_t> whole = RoundToInteger(*value, IntegerWidth::Bits16);
    if (!whole) return std::nullopt;
    return static_cast<std::int16_t>(*whole);
}

double RoundHalfEven(double x, int n) {
    const double scale = PowerOfTen(n);
    const double scaled = x * scale;
    // A value so large that scaling overflows is already a whole number: nothing to round.
    if (!std::isfinite(scaled)) return x;
    return RoundWholeHalfEven(scaled) / scale;
}

std::optional<std::int32_t> RoundToInteger(double x, IntegerWidth width) {
    const double lowest = width == IntegerWidth::Bits16 ? std::numeric_limits<std::int16_t>::min()
                                                        : std::numeric_limits<std::int32_t>::min();
    const double highest = width == IntegerWidth::Bits16 ? std::numeric_limits<std::int16_t>::max()
                                                         : std::numeric_limits<std::int32_t>::max();
    const double whole = RoundWholeHalfEven(x);
    if (!(whole >= lowest && whole <= highest)) return std::nullopt;  // also refuses NaN
    return static_cast<std::int32_t>(whole);
}

double FloorToWhole(double x) {
    return std::floor(x);
}

std::string FormatByPattern(double x, const std::string& pattern) {
    if (!std::isfinite(x)) return "";
    const std::size_t point = pattern.find('.');
    const std::string wholePattern = pattern.substr(0, point);
    const std::string fractionPattern = point == std::string::npos ? "" : pattern.substr(point + 1);
    const bool wholeZeroShown = wholePattern.find('0') != std::string::npos;
    const auto minimumPlaces =
        static_cast<std::size_t>(std::count(fractionPattern.begin(), fractionPattern.end(), '0'));

    PlainDigits rounded = RoundedDecimal(x, fractionPattern.size());
    rounded.whole.erase(0, rounded.whole.find_first_not_of('0'));
    const std::size_t lastShown = std::max(minimumPlaces, rounded.fraction.find_last_not_of('0') + 1);
    rounded.fraction.resize(std::min(lastShown, rounded.fraction.size()));

    std::string text = x < 0 ? "-" : "";
    text += rounded.whole.empty() && wholeZeroShown ? "0" : rounded.whole;
    if (point != std::string::npos) text += "." + rounded.fraction;
    return text;
}

std::string TrimText(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string MidText(const std::string& text, int start) {
    if (static_cast<std::size_t>(start) > text.size()) return "";
    return text.substr(static_cast<std::size_t>(start) - 1);
}

std::string MidText(const std::string& text, int start, int length) {
    return MidText(text, start).substr(0, static_cast<std::size_t>(length));
}

std::string LeftText(const std::string& text, int count) {
    return text.substr(0, static_cast<std::size_t>(count));
}

std::string RightText(const std::string& text, int count) {
    const auto n = static_cast<std::size_t>(count);
    return n >= text.size() ? text : text.substr(text.size() - n);
}

int TextLength(const std::string& text) {
    return static_cast<int>(text.size());
}

int FindText(int start, const std::string& text, const std::string& sought) {
    const std::size_t found = text.find(sought, static_cast<std::size_t>(start) - 1);
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

std::string CharFromCode(int code) {
    return std::string(1, static_cast<char>(code));
}

int CharCode(const std::string& text) {
    return text.empty() ? 0 : static_cast<unsigned char>(text.front());
}

int CompareText(const std::string& a, const std::string& b) {
    const int order = a.compare(b);  // char_traits<char> compares the codes as unsigned
    return (order > 0) - (order < 0);
}

std::string RoundedText(double x, int places) {
    return NumberToText(RoundHalfEven(x, places));
}
