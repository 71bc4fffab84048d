#pragma once
// Coordinate geometry of points and lines in one plane: distance, middle, the crossing of two lines, the
// circle through three points and the angle of a slope. Each Calc… procedure returns the whole answer
// text, rounded to gDecPlace places, or the message that refuses the values. Every refusal leaves the
// values without an answer, so the window empties its answer box before the message.

#include <optional>
#include <string>

#include "common/ShopAnswer.h"

// Both X values first, then both Y values.
ShopAnswer CalcDistTwoPoints(double x1, double x2, double y1, double y2);
ShopAnswer CalcMidTwoPoints(double x1, double y1, double x2, double y2);
// Line 1 runs through points 1 and 2, line 2 through points 3 and 4.
ShopAnswer CalcIntersection(double x1, double x2, double x3, double x4, double y1, double y2, double y3,
                            double y4);
ShopAnswer CalcThreePointArc(double x1, double x2, double x3, double y1, double y2, double y3);

// The arctangent in degrees, with the handbook factor 57.2957795130823.
double ArcTanDeg(double x);

// The line from point 1 to point 2 as the slope window describes it.
struct LineIncline {
    bool vertical;  // run 0 (or so small that the slope overflows): the line has no slope
    double slope;   // rise / run; 0 when vertical
    double angle;   // angle from the X axis without sign, 0 to 90 degrees
    double length;  // run / cos(angle), signed as the run; the rise when vertical
    double rise;    // Y2 - Y1
    double run;     // X2 - X1
};
// nullopt when the coordinates are too large to subtract, or the length leaves the range of a double.
std::optional<LineIncline> InclineOfLine(double x1, double y1, double x2, double y2);
