#pragma once
// Reading, rounding and writing numbers the one way every window does. Texts are Windows-1252 byte
// strings; "." is the decimal point whatever the desktop's locale.

#include <cstdint>
#include <optional>
#include <string>

// Reads the number a text starts with, leniently: blanks, tabs and line feeds anywhere are skipped;
// sign, digits, one ".", an exponent; reading stops at the first other character. No number reads as 0,
// and so does a number beyond the double range; the result is always finite.
double ParseLeadingNumber(const std::string& text);
// True when the text is exactly one number (sign, digits, one ".", an exponent), optionally between
// blanks, whether or not its value lies within the double range.
bool HoldsOneNumber(const std::string& text);

// The display form with a sign column: " 2", " .5", "-.5", " 12.5125"; 15 significant digits.
std::string NumberToText(double x);
// The same for a text that must hold exactly one number; nullopt when it does not.
std::optional<std::string> NumberToText(const std::string& text);
std::string NumberToText(const char* text) = delete;  // say which overload is meant
// x rounded half to even to that many places and written as NumberToText writes it: the usual
// value of an answer line.
std::string RoundedText(double x, int places);
// Without the sign column and with a zero before the point: "2", "0.5", "-0.5".
std::string NumberToPlainText(double x);
std::string IntegerToText(std::int32_t n);
// A settings text as a 16-bit whole number, halves to even; nullopt when it is no number or out of range.
std::optional<std::int16_t> TextToInteger(const std::string& text);

// x rounded to n decimals (0 to 6), exact halves of x * 10^n to the even neighbour.
double RoundHalfEven(double x, int n);
enum class IntegerWidth { Bits16, Bits32 };
// x as a whole number of the width, halves to even; nullopt on overflow.
std::optional<std::int32_t> RoundToInteger(double x, IntegerWidth width = IntegerWidth::Bits16);
double FloorToWhole(double x);
// x laid out by a digit pattern such as "####0.0###" ("0" always written, "#" only when significant).
std::string FormatByPattern(double x, const std::string& pattern);

// Text operations on Windows-1252 texts; positions are 1-based.
std::string TrimText(const std::string& text);
std::string MidText(const std::string& text, int start);
std::string MidText(const std::string& text, int start, int length);
std::string LeftText(const std::string& text, int count);
std::string RightText(const std::string& text, int count);
int TextLength(const std::string& text);
// Position of the first occurrence of sought at or after start, or 0.
int FindText(int start, const std::string& text, const std::string& sought);
std::string CharFromCode(int code);
int CharCode(const std::string& text);
// Negative, zero or positive, comparing the character codes one by one (case-sensitive).
int CompareText(const std::string& a, const std::string& b);

// The line break of answer texts: carriage return and line feed.
inline const std::string kNewLine = "\r\n";
