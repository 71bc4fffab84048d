#pragma once
// A radius blending two straight lines: a line leaving a horizontal one at an angle, two lines given by
// their angles from the vertical, and a V-shaped profile with a radius at its bottom. Angles are in
// decimal degrees; answers come rounded as they are shown.

#include <optional>

struct RadiusAngleBlend {
    double c;  // along the 0 degree line, from its tangent point to the sharp corner
    double d;  // along the 0 degree line, from its tangent point to the one on the angled line
    double e;  // from the tangent point on the angled line to the 0 degree line
};

// At 180 degrees the lines lie back onto each other and C is taken as 0; at the same direction a whole
// turn away (-180, 540) there is nothing.
std::optional<RadiusAngleBlend> SolveRadiusAngle(double radius, double angle);

struct AngleRadiusAngleBlend {
    double b;  // along, from the sharp corner to the tangent point on line 1
    double c;  // along, between the two tangent points
    double e;  // across, from the sharp corner to the tangent point on line 1
    double h;  // across, between the two tangent points
    double d;  // along, from the sharp corner to the tangent point on line 2
    double f;  // across, from the sharp corner to the tangent point on line 2
};

// Lines at angle1 and angle2 from the vertical through one sharp corner. Nothing on overflow.
std::optional<AngleRadiusAngleBlend> SolveAngleRadiusAngle(double angle1, double angle2, double radius);

struct VeeProfile {
    double drop1, run1;     // flank 1, from @1 to @2: vertical and horizontal
    double rise1, arcRun1;  // the radius from @2 to its lowest point @3
    double rise2, arcRun2;  // the radius from @3 to @4
    double drop2, run2;     // flank 2, from @4 to @5
    double overall;         // horizontal, from @1 to @5
};

// Flanks at angles from the horizontal ending at heights above the radius's lowest point. The caller
// has made sure every value is greater than zero. Nothing for a flank lying flat at 180 degrees or a
// whole multiple of it.
std::optional<VeeProfile> SolveVeeProfile(double height1, double angle1, double height2, double angle2,
                                          double radius);
