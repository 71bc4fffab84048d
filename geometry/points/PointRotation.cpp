/*
 * Defines the entered-points text, the degree conversion and the shift-then-turn of one point.
 */
#include "geometry/points/PointRotation.h"

#include <cmath>

#include "common/DegreeTrig.h"

std::string gOldPoints;

double ReversedRadians(double degrees) {
    // Dividing by -180 both converts and flips the sign: 90 becomes -π/2.
    return degrees * Pi() / (-180);
}

PlanePoint ShiftAndRotate(double x, double y, double x0, double y0, double theta) {
    const double dx = x - x0;
    const double dy = y - y0;
    return {dx * std::cos(theta) + dy * std::sin(theta), Negate(dx) * std::sin(theta) + dy * std::cos(theta)};
}
