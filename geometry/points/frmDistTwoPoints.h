#pragma once
// The straight distance between two points.

#include "forms/Form.h"

class frmDistTwoPoints : public forms::Form {
  public:
    frmDistTwoPoints();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtX1D{*this, "txtX1D"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtY1D{*this, "txtY1D"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtX2D{*this, "txtX2D"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtY2D{*this, "txtY2D"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::TextBox txtDisTwoPointsAns{*this, "txtDisTwoPointsAns"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
