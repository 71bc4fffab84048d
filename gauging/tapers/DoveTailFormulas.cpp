#include "gauging/tapers/DoveTailFormulas.h"

#include <cmath>

#include "common/DegreeTrig.h"
#include "common/NumberText.h"

std::optional<std::string> DoveTailCalc(const DoveTailSetup& s) {
    if (CosineVanishes(s.theta)) return std::nullopt;
    double size = s.overRolls ? s.givenSize : -s.givenSize;
    const double r = s.rollDiameter / 2;
    if (s.oneSided) size = size + size;
    // The riser lifts the roll's centre in both directions of the conversion, so that the sharp-corner
    // size found from a size over rolls gives that size over rolls back.
    const double x = SinDeg(s.theta) * r + (r + s.rollPosition);
    const double y = CosDeg(s.theta) * r + TanDeg(s.theta) * x;
    double b = s.internal ? (-size + s.rollDiameter) + 2 * y : (s.rollDiameter + size) + 2 * y;
    if (s.oneSided) b = b / 2;
    if (s.internal == s.overRolls) b = -b;
    const double rounded = RoundHalfEven(b, 4);
    if (!std::isfinite(rounded)) return std::nullopt;
    return NumberToText(rounded);
}
