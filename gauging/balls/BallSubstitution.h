#pragma once
// Two balls of different size in the same V or countersink stand at different heights: a distance
// gauged over one ball changes by that difference when the other ball takes its place.

#include "gauging/balls/BallAnswer.h"

// Which ball is being put in place of the one the distance was measured over: the list index plus 1.
enum SubstitutedBall { kSubstituteSmallBall = 1, kSubstituteLargeBall = 2 };

// Small ball Bs and large ball BL in a seat of angle per side A (decimal degrees); distance measured over
// the other ball. Answers the plus/minus value and the distance the substituted ball will show.
BallAnswer BallSubstitution(double Bs, double BL, double A, double distance, int which);
