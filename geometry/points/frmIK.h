#pragma once
// The arc-centre words of a G02/G03 move: I and K on a lathe, I and J on a mill.

#include "forms/Form.h"

class frmIK : public forms::Form {
  public:
    frmIK();

    forms::Label Label2696{*this, "Label2696"};
    forms::TextBox txtXik{*this, "txtXik"};
    forms::Label Label2697{*this, "Label2697"};
    forms::TextBox txtZik{*this, "txtZik"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtradik{*this, "txtradik"};
    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optLatheIK{*this, "optLatheIK"};
    forms::OptionButton optMillIK{*this, "optMillIK"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::TextBox txtansik{*this, "txtansik"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void optLatheIK_Click();
    void optMillIK_Click();
    void Command1_Click();
    void Command2_Click();
};
