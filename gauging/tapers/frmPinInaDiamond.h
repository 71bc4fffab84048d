#pragma once
// Gage Pin In A Diamond Shape: the largest pin that fits a diamond of two point-to-point dimensions.

#include "forms/Form.h"

class frmPinInaDiamond : public forms::Form {
  public:
    frmPinInaDiamond();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtDiamond1{*this, "txtDiamond1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtDiamond2{*this, "txtDiamond2"};
    forms::TextBox txtDiamondAns{*this, "txtDiamondAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
