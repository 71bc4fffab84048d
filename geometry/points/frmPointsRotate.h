#pragma once
// The modal dialog in which the user types one point of a shift-and-rotation list.

#include "forms/Form.h"

class frmPointsRotate : public forms::Form {
  public:
    frmPointsRotate();

    forms::Label lblPointNum{*this, "lblPointNum"};
    forms::Label lblX{*this, "lblX"};
    forms::TextBox txtXtoShift{*this, "txtXtoShift"};
    forms::Label lblY{*this, "lblY"};
    forms::TextBox txtYtoShift{*this, "txtYtoShift"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
};
