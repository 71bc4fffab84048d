#pragma once
// Circle Divided: the angle of every one of a number of equally spaced positions round a circle, in
// decimal degrees and in degrees, minutes and seconds.

#include "forms/Form.h"

class frmCirDivided : public forms::Form {
  public:
    frmCirDivided();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtCirDivAng{*this, "txtCirDivAng"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtCirDivPos{*this, "txtCirDivPos"};
    forms::TextBox txtCirDivAns{*this, "txtCirDivAns"};
    forms::Label Field2811{*this, "Field2811"};
    forms::CheckBox chkDMSCirDiv{*this, "chkDMSCirDiv"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void chkDMSCirDiv_Click();
    void Command1_Click();
    void Command2_Click();
};
