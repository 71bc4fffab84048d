#pragma once
// S/C to Radius One Angle: a radius replacing the sharp corner between a vertical face and a face at an
// angle from it. Answers heights above the sharp corner.

#include "forms/Form.h"

class frmTipLoss : public forms::Form {
  public:
    frmTipLoss();

    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtradtl{*this, "txtradtl"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtangtl{*this, "txtangtl"};
    forms::TextBox txtanstl{*this, "txtanstl"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Image Image1{*this, "Image1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
};
