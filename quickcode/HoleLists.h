#pragma once
// Hole-coordinate lists for drilling patterns, one hole a line: an "X" word and a "Y" word with the
// hole's number in front ("  1] X2.5Y1.0"), or without it when the operator asks for bare words. Every
// line ends with CR LF; an empty pattern is the empty text. Coordinates are rounded to the shop's
// decimal places (gDecPlace) before they are written.

#include <cstdint>
#include <optional>
#include <string>

// A list never holds more lines than a 16-bit counter can number.
inline constexpr int kMostHoles = 32767;

// A typed count as the lists count holes: the nearest whole number, halves to the even one. Every count
// that rounds to 0 or less acts alike (no holes), so counts below -1 come back as -1; nullopt for a
// count that rounds above kMostHoles.
std::optional<int> HoleCount(double count);

// How many lines the grid walk writes for these counts; nullopt when it would never reach its total (a
// row of no holes with holes still to place) or would write more than kMostHoles lines.
std::optional<int> GridLineCount(double holesX, double holesY);

// Holes spaced equally on a circle, the first at the start angle (degrees counter-clockwise from 3
// o'clock), each further one 360 / holes on. nullopt when the count rounds above kMostHoles or a
// coordinate leaves the double range or is too large for its last written place to be exact.
std::optional<std::string> BoltCircleList(double diameter, double holes, double centreX, double centreY,
                                          double startAngle, std::int16_t noNumbers);

// A rectangular grid walked row by row, every second row back towards the start, so the spindle never
// travels back across the part. nullopt when GridLineCount refuses the counts or a coordinate leaves
// the double range or is too large for its last written place to be exact.
std::optional<std::string> GridHoleList(double startX, double startY, double holesX, double holesY,
                                        double stepX, double stepY, std::int16_t noNumbers);
