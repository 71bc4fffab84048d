#pragma once
// The countersink diagram: included angle, top diameter and depth to the point.

#include "forms/Form.h"

class frmCounterView : public forms::Form {
  public:
    frmCounterView();

    forms::Image Image1{*this, "Image1"};
};
