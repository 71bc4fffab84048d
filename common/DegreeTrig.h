#pragma once
// Trigonometry in degrees with the shop's 15-digit pi, and small arithmetic helpers. The order of the
// operations is fixed: the last digits of many answers depend on it.

#include <string>

double Pi();
double SinDeg(double degrees);
double CosDeg(double degrees);
double TanDeg(double degrees);
// Ratios from -1 to 1 inclusive; the ends give exactly 90 and -90. Callers check the ratio first. A ratio
// that is not finite gives no angle (NaN), so whatever is built on it is refused.
double ArcSinDeg(double ratio);
// Ratios from -1 to 1 inclusive; the ends give exactly 0 and 180. Callers check the ratio first. A ratio
// that is not finite gives no angle (NaN).
double ArcCosDeg(double ratio);
double Negate(double x);
double Square(double x);
double SquareOfText(const std::string& text);
double PercentOf(double a, double b);

// Whether the angle lies on offset plus a whole number of periods (offset 0, period 180: where sine and
// tangent are zero; offset 90, period 180: where the cosine is zero and the tangent has its pole). The
// shop's pi leaves a remainder near 1E-15 there rather than zero, and a division by it would give a
// huge number instead of no answer. The angle is judged by where it points, reduced exactly to one
// period, within 1E-12 of a turn: a huge angle half a degree from the pole is no pole, and 90 that
// comes out of the arithmetic as 90.0000000000001 is one.
bool IsOffsetPlusMultiple(double degrees, double offset, double period);
// A whole multiple of 180 degrees: sine and tangent are zero there.
bool SineVanishes(double degrees);
// 90 degrees plus a whole multiple of 180: the cosine is zero there and the tangent has its pole.
bool CosineVanishes(double degrees);
