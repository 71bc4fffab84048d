#pragma once
// Sine plate set-up, the largest gauge pin in a diamond, and true position.

#include <optional>
#include <string>

// The gage block stack under one roll that tilts a sine plate of that length (between roll centres)
// to the angle in degrees.
double SineBarHeight(double length, double angle);

// The line "Gage Pin Diameter= " with the diameter of the circle touching all four sides of a diamond
// whose point-to-point dimensions are given, rounded to the places; nullopt when it overflows.
std::optional<std::string> PinInDiamond(double side1, double side2, int places);

// The diametral positional deviation from the deviations along X and Y.
double TruePosition(double x, double y);
