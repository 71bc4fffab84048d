#include "geometry/circles/PolarCoordinates.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"

RectangularPosition PolarToRectangular(double presentX, double presentY, double distance, double angle) {
    return {presentX + distance * CosDeg(angle), presentY + distance * SinDeg(angle)};
}

namespace {

// The direction of the line through the offset, above 0 up to 180 (0 along the positive X axis); for
// an offset below the X axis the caller turns it half a turn. A ratio of the offsets that overflowed
// would pass for the Y axis: no direction.
std::optional<double> BaseAngle(double dx, double dy) {
    if (dy == 0) return dx > 0 ? 0 : 180;
    const double ratio = dx / dy;
    if (!AllFinite({ratio})) return std::nullopt;
    return 90 - std::atan(ratio) * 180 / Pi();
}

}  // namespace

std::optional<PolarPosition> RectangularToPolar(double presentX, double presentY, double pointX,
                                                double pointY) {
    const double dx = pointX - presentX;
    const double dy = pointY - presentY;
    if (!AllFinite({dx, dy})) return std::nullopt;
    if (dx == 0 && dy == 0) return PolarPosition{0, 0, 0};
    // The length straight from both offsets, worked as the two-point distance works it: dividing dx by
    // the cosine of a direction near the Y axis would lose the last places, and squaring an offset near
    // 1E+200 would overflow although the length itself is finite.
    const double radius = std::hypot(dx, dy);
    const std::optional<double> base = BaseAngle(dx, dy);
    if (!base || !AllFinite({radius})) return std::nullopt;
    if (dy < 0) return PolarPosition{radius, *base - 180, *base + 180};
    return PolarPosition{radius, *base, *base - 360};
}
