#pragma once
// Conversions: one typed value from one unit to another, chosen by unit type and conversion.

#include "forms/Form.h"

class frmConversions : public forms::Form {
  public:
    frmConversions();

    forms::ComboBox popUnitType{*this, "popUnitType"};
    forms::ListBox lstUnitToConv{*this, "lstUnitToConv"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtToConvert{*this, "txtToConvert"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::TextBox txtConvAns{*this, "txtConvAns"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void popUnitType_Click();
    void Command1_Click();
};
