#pragma once
// Arithmetic the blend calculations share: rounding to the user's places.

// x rounded to the user's decimal places.
double RoundToPlaces(double x);
