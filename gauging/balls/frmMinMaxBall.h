#pragma once
// Min. and Max. Ball Diameters: the smallest ball that stays out of a countersink's thru hole and the
// largest that stays below its sharp corner.

#include "forms/Form.h"

class frmMinMaxBall : public forms::Form {
  public:
    frmMinMaxBall();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtAngMinMax{*this, "txtAngMinMax"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtThruMinMax{*this, "txtThruMinMax"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtSCMinMax{*this, "txtSCMinMax"};
    forms::CheckBox chkDMSmin{*this, "chkDMSmin"};
    forms::Label Field3160{*this, "Field3160"};
    forms::TextBox txtMMans{*this, "txtMMans"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};

    void chkDMSmin_Click();
    void Command1_Click();
    void Command2_Click();
};
