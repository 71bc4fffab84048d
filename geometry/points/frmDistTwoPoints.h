#pragma once
// The straight distance between two points.

#include "geometry/points/TwoPointWindow.h"

class frmDistTwoPoints : public TwoPointWindow {
  public:
    frmDistTwoPoints();
};
