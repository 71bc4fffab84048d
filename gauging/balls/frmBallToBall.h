#pragma once
// Two Ball Angle Check, ball to ball: the angle of a taper from two balls resting in it and the axial
// distance between their tops.

#include <string>

#include "forms/Form.h"

class frmBallToBall : public forms::Form {
  public:
    frmBallToBall();

    forms::Label Label4{*this, "Label4"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtSB2{*this, "txtSB2"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtLB2{*this, "txtLB2"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtSizeBetween{*this, "txtSizeBetween"};
    forms::TextBox txtBBans{*this, "txtBBans"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    // The message of the first check the three boxes fail, or the empty text.
    std::string InputRefusal(double Bs, double BL, double S) const;
};
