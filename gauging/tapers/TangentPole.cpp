/*
 * An angle is at a tangent pole when it is 90 plus a whole multiple of 180 degrees.
 */
#include "gauging/tapers/TangentPole.h"

#include "common/DegreeTrig.h"

bool AtTangentPole(double degrees) {
    return IsOffsetPlusMultiple(degrees, 90, 180);
}
