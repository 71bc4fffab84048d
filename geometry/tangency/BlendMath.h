#pragma once
// Arithmetic the blend calculations share: rounding to the user's places and the test that keeps an
// answer off the tangent's poles.

// x rounded to the user's decimal places.
double RoundToPlaces(double x);
// A whole multiple of 180 degrees, where sine and tangent are zero in exact arithmetic; the shop's pi
// leaves a remainder near 1E-15 there, which as a divisor would blow an answer up.
bool IsMultipleOf180(double degrees);
