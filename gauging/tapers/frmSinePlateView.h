#pragma once
// The sine plate diagram: a plate on two rolls, one roll on a stack of gage blocks; length, angle, height.

#include "forms/Form.h"

class frmSinePlateView : public forms::Form {
  public:
    frmSinePlateView();

    forms::Image Image1{*this, "Image1"};
};
