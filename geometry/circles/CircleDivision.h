#pragma once
// Equally spaced positions round a circle, such as the holes of a bolt circle or the stops of an
// indexing head, starting at a given angle.

#include <vector>

struct CircleDivision {
    double increment;            // 360 / count, in degrees
    std::vector<double> angles;  // one per position, unrounded
};

// The angles run on from the start without being brought back into 0 to 360 (350 with 4 positions gives
// 350, 440, 530, 620). Each adds the unrounded increment to the one before, so no rounding builds up.
CircleDivision DivideCircle(double startAngle, int count);
