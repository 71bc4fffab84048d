/*
 * Small numeric helpers: rounding half to even at gDecPlace places, a relative equality test, a
 * test for whole multiples of 180 degrees built on that test, and a finiteness check over a list
 * of values.
 */
#include "geometry/BlendMath.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "common/Settings.h"

double RoundToPlaces(double x) {
    return RoundHalfEven(x, gDecPlace);
}

bool NearlyEqual(double a, double b) {
    constexpr double kRelativeTolerance = 1E-12;
    return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

bool IsMultipleOf180(double degrees) {
    return NearlyEqual(degrees, std::round(degrees / 180) * 180);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
