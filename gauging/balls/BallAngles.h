#pragma once
// Where the shop's degree trigonometry has no usable value: its 15-digit pi leaves a remainder near
// 1E-15 where sine, cosine or tangent is zero in exact arithmetic, and a division by that remainder
// (or a tangent at its pole) gives a number near 1E+15 instead of no answer.

// A whole multiple of 180 degrees: sine and tangent are zero there.
bool SineVanishes(double degrees);
// 90 degrees plus a whole multiple of 180: the cosine is zero there and the tangent has its pole.
bool CosineVanishes(double degrees);
