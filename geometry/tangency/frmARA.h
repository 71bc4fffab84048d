#pragma once
// Angle Radius Angle: a radius blending two lines given by their angles from the vertical. Answers place
// the two tangent points against the sharp corner, along and across the vertical.

#include "forms/Form.h"

class frmARA : public forms::Form {
  public:
    frmARA();

    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtA1ara{*this, "txtA1ara"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtA2ara{*this, "txtA2ara"};
    forms::Label Label2558{*this, "Label2558"};
    forms::TextBox txtRadara{*this, "txtRadara"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::TextBox txtAnsara{*this, "txtAnsara"};
    forms::Image Image1{*this, "Image1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
