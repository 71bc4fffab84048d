/*
 * Tests whether a degree angle lands where sine or cosine vanishes.
 */
#include "gauging/balls/BallAngles.h"

#include "common/DegreeTrig.h"

bool SineVanishes(double degrees) {
    return IsOffsetPlusMultiple(degrees, 0, 180);
}

bool CosineVanishes(double degrees) {
    return IsOffsetPlusMultiple(degrees, 90, 180);
}
