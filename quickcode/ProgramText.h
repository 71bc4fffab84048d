#pragma once
// Small pieces the CNC program windows and hole lists share: how a box's negative value is turned
// positive, how a number is written into a program word, and whether the words hold their values.

#include <string>

// The digits of the lathe programs' numbers: at least one decimal, at most four.
inline const std::string kLatheDigits = "####0.0###";

// The text unchanged, or for a text that reads below zero its value with the sign turned, as the box
// shows a number: -0.5 becomes ".5", -2 becomes "2".
std::string PositiveText(const std::string& text);
// True when PositiveText turns the text's value into a text beyond the double range, which reads as no
// number: -1.7976931348623157E+308 turns into 1.79769313486232E+308, its fifteen digits rounded up.
bool TurnsBeyondTheRange(const std::string& text);

// True when the value, laid out by the program's digit pattern, reads as zero ("0.0", "-0.0"): a feed
// or pitch written so drives nothing, whatever was typed.
bool WrittenAsZero(double value, const std::string& pattern);

// A number as a program or hole list writes it: laid out by the digit pattern, and a value that rounds
// to zero from below written as plain zero, "0.0": a control may read "-0.0" as a fault.
std::string ProgramNumber(double value, const std::string& pattern);
// A number of the lathe programs: ProgramNumber with the lathe digits.
std::string LatheNumber(double value);

// A double carries 15 significant digits. A number written with up to p decimals shows only computed
// digits while it lies below 10^(15 - p): its last place is then no further than the fifteenth digit.
inline constexpr int kExactDigits = 15;
// The most decimals a digit pattern writes: four for kLatheDigits.
int MostDecimals(const std::string& pattern);
// True when every number in the text (a line or a whole program), written with up to `decimals`
// places, lies below 10^(15 - decimals): it shows at most 15 - decimals whole digits. Block numbers
// and G and M codes are short, so whole lines can be judged.
bool HoldsEveryNumberExactly(const std::string& text, int decimals);
