#pragma once
// A conical taper: the diameter grows evenly from the small end to the large end over the length. The
// taper per foot is the growth of the diameter over 12 units of length. Each procedure gives the whole
// answer text of one mode of the tapers window, its first value rounded to the given places and the
// angles to 6; nullopt when the numbers give no finite answer.

#include <optional>
#include <string>

std::optional<std::string> TaperLargeEnd(double smallEnd, double length, double taperPerFoot, int places);
std::optional<std::string> TaperSmallEnd(double largeEnd, double length, double taperPerFoot, int places);
std::optional<std::string> TaperLength(double smallEnd, double largeEnd, double taperPerFoot, int places);
std::optional<std::string> TaperTpfFromEnds(double smallEnd, double largeEnd, double length, int places);
std::optional<std::string> TaperAmount(double length, double taperPerFoot, int places);
std::optional<std::string> TaperAnglesFromTpf(double taperPerFoot);
// The angle per side as decimal-degree text; 90 gives the handbook's very large taper per foot.
std::optional<std::string> TaperTpfFromAngle(const std::string& angleText, int places);
