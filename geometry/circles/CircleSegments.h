#pragma once
// A segment of a circle, cut off by a chord: its chord length, the circle's radius, the segment height
// (from the middle of the chord to the arc), the arc length and the angle the arc spans at the centre,
// in decimal degrees. Any two of them fix the segment, except an arc length with a chord or a height.

#include <string>

// The measure to find, numbered as the window's list offers them.
enum SegmentTarget { kFindChordLength = 0, kFindRadius, kFindHeight, kFindArcLength, kFindAngle };

// The target measure, or the message that refuses the values given.
struct SegmentSolution {
    double value = 0;     // unrounded, in the unit typed (degrees for the angle)
    std::string refusal;  // empty when value holds the answer
    bool Refused() const { return !refusal.empty(); }
};

// Solves the segment from the texts of the window's four rows. Which measure each row holds depends on
// the target; exactly two rows are filled (not the empty text), each with a value greater than zero.
SegmentSolution SolveCircleSegment(int target, const std::string& row1, const std::string& row2,
                                   const std::string& row3, const std::string& row4);
