#pragma once
// The tangency menu: a list of the seven blend solvers, each opened by selecting it, and the switch
// that makes every solver read its angle boxes as dd.mmss.

#include "forms/Form.h"

class frmTangency : public forms::Form {
  public:
    frmTangency();

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::ListBox lstTpoints{*this, "lstTpoints"};
    forms::CheckBox chkDMStp{*this, "chkDMStp"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void lstTpoints_Click();
    void chkDMStp_Click();
};
