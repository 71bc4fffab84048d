#pragma once
// Countersink: of the included angle, the top diameter and the depth, the user fills two boxes and the
// third is written into the empty one.

#include "forms/Form.h"

class frmCounterSink : public forms::Form {
  public:
    frmCounterSink();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtAngle{*this, "txtAngle"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtDiameter{*this, "txtDiameter"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtDepth{*this, "txtDepth"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
