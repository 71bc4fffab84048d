#pragma once
// Tool Radius Compensation: the lathe, mill and cross-over offsets of a nose radius on a chamfer angle.

#include "forms/Form.h"

class frmTRC : public forms::Form {
  public:
    frmTRC();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtTrc1{*this, "txtTrc1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtTrc2{*this, "txtTrc2"};
    forms::CheckBox chkDMStrc{*this, "chkDMStrc"};
    forms::Label Field3079{*this, "Field3079"};
    forms::TextBox Field1230{*this, "Field1230"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void chkDMStrc_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
