#pragma once
// Tap Drill Size: the drill (minor) diameter for a tapped hole from the tap size, the pitch and the
// percentage of full thread, for cutting and forming taps, inch, metric or numbered.

#include "forms/Form.h"

class frmTap : public forms::Form {
  public:
    frmTap();

    forms::Label Label1273{*this, "Label1273"};
    forms::TextBox txtPitch{*this, "txtPitch"};
    forms::Label Field1994{*this, "Field1994"};
    forms::TextBox txtTapSize{*this, "txtTapSize"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtPercent{*this, "txtPercent"};
    forms::TextBox txtTapAns{*this, "txtTapAns"};
    forms::Label Label1{*this, "Label1"};
    forms::ComboBox popTypeTap{*this, "popTypeTap"};
    forms::CheckBox chkMetTap{*this, "chkMetTap"};
    forms::CheckBox chkTapNo{*this, "chkTapNo"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};

    void Form_Load() override;
    void chkMetTap_Click();
    void chkTapNo_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
