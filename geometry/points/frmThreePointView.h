#pragma once
// The diagram of the arc centre through three points. A picture-only window: no caption and nothing to
// operate.

#include "forms/Form.h"

class frmThreePointView : public forms::Form {
  public:
    frmThreePointView();

    // The window's picture, 160 by 160 pixels, filling the whole client area.
    forms::Image Image1{*this, "Image1"};
};
