#pragma once
// SFM <--> RPM: spindle speed from a surface speed and a diameter, or surface speed from a spindle speed.

#include "forms/Form.h"

class frmSfmToRpm : public forms::Form {
  public:
    frmSfmToRpm();

    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optRpm{*this, "optRpm"};
    forms::OptionButton optSfm{*this, "optSfm"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtSfm{*this, "txtSfm"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtDia{*this, "txtDia"};
    forms::TextBox lblRpm{*this, "lblRpm"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void optRpm_Click();
    void optSfm_Click();
    void Command1_Click();
    void Command2_Click();
};
