#pragma once
// The drill tip diagram: included angle, tip flat, diameter and the compensation length.

#include "forms/Form.h"

class frmDrillCompView : public forms::Form {
  public:
    frmDrillCompView();

    forms::Image Image1{*this, "Image1"};
};
