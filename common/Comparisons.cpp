#include "common/Comparisons.h"

#include <algorithm>
#include <cmath>

namespace {

// A value that overflowed or is no number says nothing about its size: it meets no finite limit.
bool OverflowedPast(double x, double limit) {
    return !std::isfinite(x) && std::isfinite(limit);
}

}  // namespace

bool NearlyEqual(double a, double b) {
    constexpr double kRelativeTolerance = 1E-12;
    // The tolerance of an infinity is infinite too: it would count as near every finite value.
    if (!std::isfinite(a) || !std::isfinite(b)) return a == b;
    return std::fabs(a - b) <= kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

bool AtMost(double x, double limit) {
    if (OverflowedPast(x, limit)) return false;
    return x <= limit || NearlyEqual(x, limit);
}

bool AtLeast(double x, double limit) {
    if (OverflowedPast(x, limit)) return false;
    return x >= limit || NearlyEqual(x, limit);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
