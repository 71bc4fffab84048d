#pragma once
// The included angle of a cone point (a countersink or a drill) is worked with through the tangent of
// its half. At some angles that tangent is zero or at its pole only up to rounding, and the formulas
// would turn the rounding into a huge depth or diameter.

// Half the angle is a whole multiple of 180: its tangent is zero.
bool HalfAngleTangentIsZero(double includedAngle);
// Half the angle is 90 plus a whole multiple of 180: its tangent is at its pole.
bool HalfAngleTangentAtPole(double includedAngle);
