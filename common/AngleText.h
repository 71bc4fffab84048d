#pragma once
// Angles typed in the packed dd.mmss form (22.0322 is 22 degrees 3 minutes 22 seconds) and the
// degrees-minutes-seconds display text.

#include <string>

// Both read a text digit by digit, letters after the number and all ("12.5deg" is 12 degrees 30
// minutes), except a text that is one number in exponent form: "1.5e2" is converted as " 150" would be
// ("1.5e400", beyond the double range, as " 0"), and a value that is still in exponent form when
// written (" 5.5E+307") is whole degrees.

// dd.mmss text to decimal degrees rounded to 6 places, written as NumberToText writes them (" 22.056111").
std::string DMStoDD(const std::string& text);
// Decimal degrees (as text) to the display form: "36°  52'  12\"" (degree sign of Windows-1252). The
// empty text when the minutes or seconds leave the double range: such an angle has no display form.
std::string DDtoDMS(const std::string& typed);
// True when an angle in decimal degrees is written in plain notation (below 1E15 in size), so its whole
// degrees, minutes and seconds can each be written; larger angles have lost their minutes to rounding.
bool IsWritableAsDMS(double degrees);
