#pragma once
// Decimal degrees to degrees, minutes and seconds, and an angle typed as dd.mmss to decimal degrees.

#include <optional>
#include <string>

// The message that refuses the angle as typed (and, typed as dd.mmss, once more in decimal degrees),
// or the empty text. A negative angle passes.
std::string AngleNotationRefusal(bool findDms, const std::string& angleText);

// "DMS= 12°  30'  36\"" or "DD=  22.056111", worked on the text as typed. Nullopt when the minutes or
// seconds leave the double range.
std::optional<std::string> AngleNotationAnswer(bool findDms, const std::string& angleText);
