#include "gauging/threads/PointAngles.h"

#include <cmath>

#include "common/Comparisons.h"

namespace {

// The angle is offset plus a whole number of turns, within the rounding of the arithmetic.
bool IsOffsetPlusTurns(double angle, double offset) {
    const double turns = std::round((angle - offset) / 360);
    return NearlyEqual(angle, offset + turns * 360);
}

}  // namespace

bool HalfAngleTangentIsZero(double includedAngle) {
    return IsOffsetPlusTurns(includedAngle, 0);
}

bool HalfAngleTangentAtPole(double includedAngle) {
    return IsOffsetPlusTurns(includedAngle, 180);
}
