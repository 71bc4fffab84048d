#pragma once
// Limits of the triangle checks. Two values that should be equal (a side equal to a height, an angle
// sum of exactly 180) differ in their last digits after the arithmetic, so they count as equal within
// 1E-12 of their magnitudes.

#include <algorithm>
#include <cmath>

// Kept apart from like-named helpers of other calculators.
namespace triangle_tolerance {

inline bool NearlyEqual(double x, double y) {
    return std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y));
}

// x <= limit, counting a value a hair above the limit as at the limit.
inline bool AtMost(double x, double limit) {
    return x <= limit || NearlyEqual(x, limit);
}

// x >= limit, counting a value a hair below the limit as at the limit.
inline bool AtLeast(double x, double limit) {
    return x >= limit || NearlyEqual(x, limit);
}

}  // namespace triangle_tolerance
