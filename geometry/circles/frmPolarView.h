#pragma once
// The polar diagram: axes, the angles at their ends counted both ways, the quadrants' signs, the radius.

#include "forms/Form.h"

class frmPolarView : public forms::Form {
  public:
    frmPolarView();

    forms::Image Image1{*this, "Image1"};
};
