#pragma once
// Rad to Angle Tangency: a radius blending a horizontal line into a second line that leaves it at an
// angle. Answers place the sharp corner and the two tangent points.

#include "forms/Form.h"

class frmRadAng : public forms::Form {
  public:
    frmRadAng();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtradar{*this, "txtradar"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtangar{*this, "txtangar"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::TextBox txtansar{*this, "txtansar"};
    forms::Image Image1{*this, "Image1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
};
