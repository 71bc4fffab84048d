#pragma once
// The point halfway between two points.

#include "geometry/points/TwoPointWindow.h"

class frmMidTwoPoints : public TwoPointWindow {
  public:
    frmMidTwoPoints();
};
