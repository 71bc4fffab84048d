#pragma once
// An angle where the tangent has its pole (90, 270, -90 ...): with the shop's 15-digit pi the tangent
// there is a huge finite number, not a value a part can be measured by.

bool AtTangentPole(double degrees);
