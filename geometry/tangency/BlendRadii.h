#pragma once
// Blends between radii: a large radius dipping through a line with a blend radius on each side, and a
// small radius blending a wall into the inside of a large arc. Answers come rounded as they are shown.

#include <optional>
#include <string>

// What the third box of the dipping-radius blend holds.
enum class DipGiven { Height, Width };

struct DipBlend {
    double td;  // between the centres of the two blend radii, also between their points on the line
    double d2;  // along the line, from a blend's centre to its tangent point on the large radius
    double d1;  // from that tangent point to the line
};

// Radius 1 dips through the line by a height, or cuts a chord of a width from it; the blends have
// radius 2. Nothing when no blend exists (a negative height, a width beyond the radius, radii that
// cancel out).
std::optional<DipBlend> SolveDipBlend(double radius1, double radius2, double heightOrWidth, DipGiven given);

// The leg of a right triangle from the texts of its hypotenuse and other leg, rounded to the user's
// places; nothing when the leg is the longer or a text lies beyond the range of a double.
std::optional<double> LegFromHypotenuse(const std::string& hypotenuse, const std::string& leg);

struct WallToArcBlend {
    double c;       // horizontal, from the wall to the tangent point of the two radii
    double d;       // vertical, from the tangent point down to the centre of radius 1
    double e;       // horizontal, from the tangent point to the vertical through the centre of radius 2
    double f;       // vertical, from the top of radius 2 down to the tangent point
    double height;  // vertical, from the top of radius 2 down to the centre of radius 1
};

// Radius 1 touches a vertical wall and the inside of radius 2, whose centre stands the length from the
// wall. The caller has made sure that radius 1 <= length <= radius 2 and radius 1 < radius 2.
std::optional<WallToArcBlend> SolveWallToArcBlend(double radius1, double radius2, double length);
