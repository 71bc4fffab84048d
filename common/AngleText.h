#pragma once
// Angles typed in the packed dd.mmss form (22.0322 is 22 degrees 3 minutes 22 seconds) and the
// degrees-minutes-seconds display text.

#include <string>

// dd.mmss text to decimal degrees rounded to 6 places, written as NumberToText writes them (" 22.056111").
std::string DMStoDD(const std::string& text);
// Decimal degrees (as text) to the display form: "36°  52'  12\"" (degree sign of Windows-1252).
std::string DDtoDMS(const std::string& text);
