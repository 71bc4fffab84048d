#pragma once
// The gage pin diagram: a diamond on one point, the pin touching all four sides, the two diagonals.

#include "forms/Form.h"

class frmPinView : public forms::Form {
  public:
    frmPinView();

    forms::Image Image1{*this, "Image1"};
};
