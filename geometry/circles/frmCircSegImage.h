#pragma once
// The circle segment diagram: chord, height, arc and angle, radius and diameter of a circle.

#include "forms/Form.h"

class frmCircSegImage : public forms::Form {
  public:
    frmCircSegImage();

    forms::Image Image1{*this, "Image1"};
};
