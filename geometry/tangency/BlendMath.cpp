/*
 * Rounds half to even at gDecPlace, the user's chosen decimal places.
 */
#include "geometry/tangency/BlendMath.h"

#include "common/NumberText.h"
#include "common/Settings.h"

double RoundToPlaces(double x) {
    return RoundHalfEven(x, gDecPlace);
}
