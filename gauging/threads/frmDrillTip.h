#pragma once
// Drill Tip Compensation: the extra depth a drill's conical point adds beyond its tip flat.

#include "forms/Form.h"

class frmDrillTip : public forms::Form {
  public:
    frmDrillTip();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtDrillDiam{*this, "txtDrillDiam"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtDrillAngle{*this, "txtDrillAngle"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtDrillFlat{*this, "txtDrillFlat"};
    forms::TextBox txtDrillCompAns{*this, "txtDrillCompAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
