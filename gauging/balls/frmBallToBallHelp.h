#pragma once
// The diagram of the two-ball angle check: two balls resting in a taper, the angle per side and the size
// between their tops.

#include "forms/Form.h"

class frmBallToBallHelp : public forms::Form {
  public:
    frmBallToBallHelp();

    forms::Image Image1{*this, "Image1"};
};
