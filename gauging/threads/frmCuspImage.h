#pragma once
// The cusp diagram: two ball-nosed tool ends a step over apart and the ridge they leave.

#include "forms/Form.h"

class frmCuspImage : public forms::Form {
  public:
    frmCuspImage();

    forms::Image Image1{*this, "Image1"};
};
