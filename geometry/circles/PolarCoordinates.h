#pragma once
// Polar and rectangular positions relative to a present position. Angles are in degrees from the
// positive X axis, counter-clockwise positive.

#include <optional>

struct RectangularPosition {
    double x;
    double y;
};

// The point reached from the present position by the distance in the direction of the angle.
RectangularPosition PolarToRectangular(double presentX, double presentY, double distance, double angle);

struct PolarPosition {
    double radius;         // never negative
    double angle;          // above -180 up to 180
    double otherWayAngle;  // the same direction counted the other way round: angle - 360 or angle + 360
};

// Distance and direction from the present position to the point; the point itself gives 0 for all three.
// nullopt when an offset, their ratio or the distance leaves the range of a double.
std::optional<PolarPosition> RectangularToPolar(double presentX, double presentY, double pointX,
                                                double pointY);
