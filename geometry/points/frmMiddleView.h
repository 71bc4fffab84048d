#pragma once
// The diagram of the middle of two points. A picture-only window: no caption and nothing to operate.

#include "forms/Form.h"

class frmMiddleView : public forms::Form {
  public:
    frmMiddleView();

    // The window's picture, 160 by 160 pixels, filling the whole client area.
    forms::Image Image1{*this, "Image1"};
};
