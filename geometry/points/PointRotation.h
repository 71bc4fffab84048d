#pragma once
// Points moved into a new coordinate system: shifted to a new origin, then turned about it.

#include <string>

// The points of the latest "Enter Points" run exactly as typed, one line " X … Y …" each.
extern std::string gOldPoints;

struct PlanePoint {
    double x;
    double y;
};

// The turning angle in radians for a rotation of the given degrees counterclockwise, with its sign
// reversed as the rotation formulas take it.
double ReversedRadians(double degrees);

// The point (x, y) relative to the new origin (x0, y0), turned counterclockwise by the angle whose
// reversed radians are theta: 90 degrees turns (1, 0) into (0, 1).
PlanePoint ShiftAndRotate(double x, double y, double x0, double y0, double theta);
