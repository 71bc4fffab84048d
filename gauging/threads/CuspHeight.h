#pragma once
// A ball-nosed tool stepping over between passes leaves a ridge (the cusp) between its cuts: the cusp
// height from the step over, or the step over that leaves a given cusp height.

#include <string>

#include "common/ShopAnswer.h"

enum CuspFind { kFindCuspHeight, kFindStepOver };

// known: the step over when finding the cusp height, the cusp height when finding the step over.
ShopAnswer SolveCusp(CuspFind find, const std::string& known, const std::string& radius);
