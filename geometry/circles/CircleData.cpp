/*
 * Picks a formula first by the box that holds the given value, then by the target measure, using
 * fixed four-digit factors. Any result that is not finite becomes nullopt.
 */
#include "geometry/circles/CircleData.h"

#include <cmath>

namespace {

constexpr double kAreaPerSquaredDiameter = 0.7854;
constexpr double kCircumferencePerDiameter = 3.1416;
constexpr double kCircumferencePerRadius = 6.2832;
constexpr double kDiameterPerRootOfArea = 1.128;

double FromLowerBox(CircleMeasure target, double v) {
    switch (target) {
        case kCircleRadius:
            return v / kCircumferencePerRadius;
        case kCircleDiameter:
            return v / kCircumferencePerDiameter;
        case kCircleCircumference:
            return v * kCircumferencePerDiameter;
        case kCircleArea:
            return v * v * kAreaPerSquaredDiameter;
    }
    // Reached only for a value outside the enumeration; NAN then fails the finite test in
    // SolveCircleData.
    return NAN;
}

double FromUpperBox(CircleMeasure target, double v) {
    switch (target) {
        case kCircleRadius:
            // From the area, 1.128 times its square root gives the diameter, and half of that is
            // the radius: an area of 3.1416 gives 1.128 * 1.7725, about 1.9993.
            return kDiameterPerRootOfArea * std::sqrt(v) / 2;
        case kCircleDiameter:
            return kDiameterPerRootOfArea * std::sqrt(v);
        case kCircleCircumference:
            return (2 * v) * kCircumferencePerDiameter;
        case kCircleArea: {
            const double d = 2 * v;
            return d * kAreaPerSquaredDiameter * d;
        }
    }
    return NAN;
}

}  // namespace

std::optional<double> SolveCircleData(CircleMeasure target, CircleBox given, double value) {
    const double x = given == CircleBox::Lower ? FromLowerBox(target, value) : FromUpperBox(target, value);
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}
