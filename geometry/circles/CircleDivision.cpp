/*
 * Starts at the given angle and adds 360 / count for each further position, so count angles
 * result: 6 positions from 0 give 0, 60, 120, 180, 240, 300.
 */
#include "geometry/circles/CircleDivision.h"

CircleDivision DivideCircle(double startAngle, int count) {
    CircleDivision division{360.0 / count, {}};
    division.angles.reserve(static_cast<std::size_t>(count));
    double running = startAngle;
    division.angles.push_back(running);
    for (int position = 2; position <= count; ++position) {
        running += division.increment;
        division.angles.push_back(running);
    }
    return division;
}
