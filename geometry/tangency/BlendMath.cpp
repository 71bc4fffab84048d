#include "geometry/tangency/BlendMath.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/NumberText.h"
#include "common/Settings.h"

double RoundToPlaces(double x) {
    return RoundHalfEven(x, gDecPlace);
}

bool IsMultipleOf180(double degrees) {
    return NearlyEqual(degrees, std::round(degrees / 180) * 180);
}
