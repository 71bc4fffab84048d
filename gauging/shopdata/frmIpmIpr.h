#pragma once
// IPM <--> IPR: a feed per revolution to a feed per minute or back, with the feed per tooth and the speed
// that was not typed.

#include "forms/Form.h"

class frmIpmIpr : public forms::Form {
  public:
    frmIpmIpr();

    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optIpr{*this, "optIpr"};
    forms::OptionButton optIpm{*this, "optIpm"};
    forms::CheckBox chkRevPerMin{*this, "chkRevPerMin"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtCutter{*this, "txtCutter"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtFlutes{*this, "txtFlutes"};
    forms::Label lblChipLoad{*this, "lblChipLoad"};
    forms::TextBox txtChipLoad{*this, "txtChipLoad"};
    forms::Label lblRpmOrSfm{*this, "lblRpmOrSfm"};
    forms::TextBox txtSfm2{*this, "txtSfm2"};
    forms::TextBox lblAns{*this, "lblAns"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void optIpr_Click();
    void optIpm_Click();
    void chkRevPerMin_Click();
    void Command1_Click();
    void Command2_Click();
};
