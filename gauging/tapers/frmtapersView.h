#pragma once
// The taper diagram: small end, large end, length and the angle per side.

#include "forms/Form.h"

class frmtapersView : public forms::Form {
  public:
    frmtapersView();

    forms::Image Image1{*this, "Image1"};
};
