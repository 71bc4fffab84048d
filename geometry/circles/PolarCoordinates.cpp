#include "geometry/circles/PolarCoordinates.h"

#include <cmath>

#include "common/DegreeTrig.h"

RectangularPosition PolarToRectangular(double presentX, double presentY, double distance, double angle) {
    return {presentX + distance * CosDeg(angle), presentY + distance * SinDeg(angle)};
}

namespace {

// The direction of the line through the offset, above 0 up to 180 (0 along the positive X axis); for
// an offset below the X axis the caller turns it half a turn.
double BaseAngle(double dx, double dy) {
    if (dy != 0) return 90 - std::atan(dx / dy) * 180 / Pi();
    return dx > 0 ? 0 : 180;
}

}  // namespace

PolarPosition RectangularToPolar(double presentX, double presentY, double pointX, double pointY) {
    const double dx = pointX - presentX;
    const double dy = pointY - presentY;
    if (dx == 0 && dy == 0) return {0, 0, 0};
    // The length straight from both offsets, worked as the two-point distance works it: dividing dx by
    // the cosine of a direction near the Y axis would lose the last places, and squaring an offset near
    // 1E+200 would overflow although the length itself is finite.
    const double radius = std::hypot(dx, dy);
    const double base = BaseAngle(dx, dy);
    if (dy < 0) return {radius, base - 180, base + 180};
    return {radius, base, base - 360};
}
