#pragma once
// Small pieces the CNC program windows share: how a box's negative value is turned positive, and
// whether a value comes out as zero in the program's own digits.

#include <string>

// The digits of the lathe programs' numbers: at least one decimal, at most four.
inline const std::string kLatheDigits = "####0.0###";

// The text unchanged, or for a text that reads below zero its value with the sign turned, as the box
// shows a number: -0.5 becomes ".5", -2 becomes "2".
std::string PositiveText(const std::string& text);

// True when the value, laid out by the program's digit pattern, reads as zero ("0.0", "-0.0"): a feed
// or pitch written so drives nothing, whatever was typed.
bool WrittenAsZero(double value, const std::string& pattern);
