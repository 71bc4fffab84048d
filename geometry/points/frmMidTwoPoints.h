#pragma once
// The point halfway between two points.

#include "forms/Form.h"

class frmMidTwoPoints : public forms::Form {
  public:
    frmMidTwoPoints();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtX1M{*this, "txtX1M"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtY1M{*this, "txtY1M"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtX2M{*this, "txtX2M"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtY2M{*this, "txtY2M"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::TextBox txtMidTwoPointsAns{*this, "txtMidTwoPointsAns"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
