#include "gauging/tapers/TangentPole.h"

#include <cmath>

#include "common/Comparisons.h"

bool AtTangentPole(double degrees) {
    const double halfTurns = std::round((degrees - 90) / 180);
    return NearlyEqual(degrees, 90 + 180 * halfTurns);
}
