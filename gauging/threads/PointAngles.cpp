#include "gauging/threads/PointAngles.h"

#include "common/DegreeTrig.h"

// Half the angle is a multiple of 180 when the whole angle is a multiple of 360.
bool HalfAngleTangentIsZero(double includedAngle) {
    return IsOffsetPlusMultiple(includedAngle, 0, 360);
}

bool HalfAngleTangentAtPole(double includedAngle) {
    return IsOffsetPlusMultiple(includedAngle, 180, 360);
}
