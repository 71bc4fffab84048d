#include "gauging/tapers/InspectionFormulas.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"

double SineBarHeight(double length, double angle) {
    return SinDeg(angle) * length;
}

// From half diagonals a and b the side meets the horizontal diagonal at theta; the pin's radius is
// a * sin(theta), which equals S1 * S2 / sqrt(S1^2 + S2^2) for the whole diameter.
std::optional<std::string> PinInDiamond(double side1, double side2, int places) {
    const double a = side1 / 2;
    const double b = side2 / 2;
    const double theta = std::atan(b / a) * 180 / Pi();
    const double s = SinDeg(theta);
    // A sine near the smallest double has a reciprocal beyond the range, which would divide the pin to 0.
    const double cosecant = 1 / s;
    const double diameter = RoundHalfEven(2 * (a / cosecant), places);
    if (!AllFinite({cosecant, diameter})) return std::nullopt;
    return "Gage Pin Diameter= " + NumberToText(diameter);
}

double TruePosition(double x, double y) {
    return 2 * std::sqrt(Square(x) + Square(y));
}
