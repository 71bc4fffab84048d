#include "gauging/balls/BallAngles.h"

#include <cmath>

#include "common/Comparisons.h"

bool SineVanishes(double degrees) {
    return NearlyEqual(degrees, std::round(degrees / 180) * 180);
}

bool CosineVanishes(double degrees) {
    return NearlyEqual(degrees, std::round((degrees - 90) / 180) * 180 + 90);
}
