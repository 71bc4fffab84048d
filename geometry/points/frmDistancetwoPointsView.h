#pragma once
// The diagram of the distance between two points. A picture-only window: no caption and nothing to operate.

#include "forms/Form.h"

class frmDistancetwoPointsView : public forms::Form {
  public:
    frmDistancetwoPointsView();

    // The window's picture, 160 by 160 pixels, filling the whole client area.
    forms::Image Image1{*this, "Image1"};
};
