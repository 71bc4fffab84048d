#pragma once
// Where a radius that replaces a sharp corner lies: heights above the sharp corner of the circle's
// lowest point, centre and top. Angles are in decimal degrees; answers come rounded as they are shown.

#include <optional>

struct OneAngleCorner {
    double e;  // to the lowest point of the circle
    double d;  // to the tangent point on the angled face
    double c;  // to the centre
    double b;  // to the top of the circle
};

// A vertical face and a second face at the angle from it. The caller has refused an angle of 0.
// Nothing at a half turn or whole turns (-180, -360), where the second face runs along the first, nor
// where the angle puts a divisor on a zero of the tangent (-450, a whole turn below -90).
std::optional<OneAngleCorner> SolveOneAngleCorner(double radius, double angle);

struct TwoAngleCorner {
    double b;  // to the top of the circle
    double c;  // to the centre
    double d;  // to the lowest point of the circle
};

// A V whose faces lean at angle1 and angle2 from the vertical. The caller has refused angles that add
// up to 0. Nothing when they add up to another whole multiple of 360 degrees.
std::optional<TwoAngleCorner> SolveTwoAngleCorner(double angle1, double angle2, double radius);
