#pragma once
// Rad to Rad: a small radius touching a vertical wall and the inside of a large arc whose centre stands
// a given length from the wall. Answers the tangent point of the two radii and the small one's centre.

#include "forms/Form.h"

class frmRadToRad : public forms::Form {
  public:
    frmRadToRad();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtRR1{*this, "txtRR1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtRR2{*this, "txtRR2"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtRRLength{*this, "txtRRLength"};
    forms::TextBox txtRRans{*this, "txtRRans"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Image Image1{*this, "Image1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
};
