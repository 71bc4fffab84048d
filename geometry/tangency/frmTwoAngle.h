#pragma once
// S/C to Radius Two Angle: a radius replacing the sharp corner of a V whose faces lean each at an angle
// of its own from the vertical. Answers heights above the sharp corner.

#include "forms/Form.h"

class frmTwoAngle : public forms::Form {
  public:
    frmTwoAngle();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtAng1op{*this, "txtAng1op"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtAng2op{*this, "txtAng2op"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtRadop{*this, "txtRadop"};
    forms::TextBox txtansop{*this, "txtansop"};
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
