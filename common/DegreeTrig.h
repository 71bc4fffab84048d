#pragma once
// Trigonometry in degrees with the shop's 15-digit pi, and small arithmetic helpers. The order of the
// operations is fixed: the last digits of many answers depend on it.

#include <string>

double Pi();
double SinDeg(double degrees);
double CosDeg(double degrees);
double TanDeg(double degrees);
// Ratios from -1 to 1 inclusive; the ends give exactly 90 and -90. Callers check the ratio first.
double ArcSinDeg(double ratio);
// Ratios from -1 to 1 inclusive; the ends give exactly 0 and 180. Callers check the ratio first.
double ArcCosDeg(double ratio);
double Negate(double x);
double Square(double x);
double SquareOfText(const std::string& text);
double PercentOf(double a, double b);
