#include "common/Comparisons.h"

#include <algorithm>
#include <cmath>

bool NearlyEqual(double a, double b) {
    constexpr double kRelativeTolerance = 1E-12;
    return std::fabs(a - b) <= kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

bool AtMost(double x, double limit) {
    return x <= limit || NearlyEqual(x, limit);
}

bool AtLeast(double x, double limit) {
    return x >= limit || NearlyEqual(x, limit);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
