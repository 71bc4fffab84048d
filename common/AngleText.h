#pragma once
// Angles typed in the packed dd.mmss form (22.0322 is 22 degrees 3 minutes 22 seconds) and the
// degrees-minutes-seconds display text.

#include <string>

// dd.mmss text to decimal degrees rounded to 6 places, written as NumberToText writes them (" 22.056111").
std::string DMStoDD(const std::string& text);
// Decimal degrees (as text) to the display form: "36°  52'  12\"" (degree sign of Windows-1252). A text
// in exponent form (" 5.5E+307") is whole degrees: its fraction of a degree is below its last digit.
std::string DDtoDMS(const std::string& text);
// True when an angle in decimal degrees is written in plain notation (below 1E15 in size), so its whole
// degrees, minutes and seconds can each be written; larger angles have lost their minutes to rounding.
bool IsWritableAsDMS(double degrees);
