#pragma once
// The diagram of the two-ball angle check: two balls resting in a taper below the part's face, each ball's
// top measured from the face.

#include "forms/Form.h"

class frmFaceToBallHelp : public forms::Form {
  public:
    frmFaceToBallHelp();

    forms::Image Image1{*this, "Image1"};
};
