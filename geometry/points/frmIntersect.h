#pragma once
// The point where the line through points 1 and 2 crosses the line through points 3 and 4.

#include "forms/Form.h"

class frmIntersect : public forms::Form {
  public:
    frmIntersect();

    // X column: points 1 and 2 (the first line) close together, points 3 and 4 below a wider gap.
    forms::Label Label8{*this, "Label8"};
    forms::TextBox txtX1{*this, "txtX1"};
    forms::Label Label7{*this, "Label7"};
    forms::TextBox txtX2{*this, "txtX2"};
    forms::Label Label6{*this, "Label6"};
    forms::TextBox txtX3{*this, "txtX3"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox txtX4{*this, "txtX4"};
    // Y column, row by row beside the X column.
    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtY1{*this, "txtY1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtY2{*this, "txtY2"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtY3{*this, "txtY3"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtY4{*this, "txtY4"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::TextBox txtIntAns{*this, "txtIntAns"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
};
