#pragma once
// Comparing computed values the way every calculator must: two values that should be equal (parallel
// slopes, a side equal to a height, an angle sum of exactly 180) differ in their last digits after the
// arithmetic, so they count as equal within 1E-12 of the larger magnitude. And no answer may come from
// a value that overflowed or is no number.

#include <initializer_list>

// Equal within 1E-12 of the larger magnitude. A value that is not finite is nearly equal only to
// itself: an infinity to the same infinity, no number to nothing.
bool NearlyEqual(double a, double b);
// x <= limit, counting a value a hair above the limit as at the limit. A value that is not finite is
// never at most a finite limit.
bool AtMost(double x, double limit);
// x >= limit, counting a value a hair below the limit as at the limit. A value that is not finite is
// never at least a finite limit.
bool AtLeast(double x, double limit);
// False when any value overflowed to infinity or is no number.
bool AllFinite(std::initializer_list<double> values);
