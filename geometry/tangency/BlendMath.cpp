#include "geometry/tangency/BlendMath.h"

#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "common/Settings.h"

double RoundToPlaces(double x) {
    return RoundHalfEven(x, gDecPlace);
}

bool IsMultipleOf180(double degrees) {
    return IsOffsetPlusMultiple(degrees, 0, 180);
}
