#pragma once
// Arithmetic the blend calculations share: rounding to the user's places and the tests that keep an
// answer free of poles and overflows.

#include <initializer_list>

// x rounded to the user's decimal places.
double RoundToPlaces(double x);
// Equal within 1E-12 of the larger magnitude: sums of typed values that should meet a limit exactly.
bool NearlyEqual(double a, double b);
// A whole multiple of 180 degrees, where sine and tangent are zero in exact arithmetic; the shop's pi
// leaves a remainder near 1E-15 there, which as a divisor would blow an answer up.
bool IsMultipleOf180(double degrees);
// False when any value overflowed to infinity or is no number.
bool AllFinite(std::initializer_list<double> values);
