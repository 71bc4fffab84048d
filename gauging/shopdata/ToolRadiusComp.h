#pragma once
// Tool nose radius compensation on a chamfer or taper: how far the programmed point moves for a tool
// with a rounded nose (a lathe tool's nose radius, a mill cutter's corner radius) running along a line
// at the angle, for a lathe, for a mill and for the cross-over.

#include <optional>
#include <string>

// The message that refuses the radius and the angle (an empty box, a value of 0 or less, as typed and
// again in decimal degrees when typed as dd.mmss), or the empty text.
std::string ToolRadiusRefusal(const std::string& radiusText, const std::string& angleText, bool dms);

// Ten lines: the lathe's X on the radius, Z and X on the diameter; the mill's X and Y; the cross-over's
// vertical and horizontal, each rounded to places. Nullopt for an angle of 180 or more (the offsets
// grow without bound towards 180) and when a value overflows.
std::optional<std::string> ToolRadiusAnswer(const std::string& radiusText, const std::string& angleText,
                                            bool dms, int places);
