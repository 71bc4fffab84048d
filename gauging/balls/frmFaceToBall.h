#pragma once
// Two Ball Angle Check, face to ball: the angle of a taper and its sharp-corner diameter at the face,
// from two balls resting in it and the heights of their tops above or below the face.

#include <string>

#include "forms/Form.h"

class frmFaceToBall : public forms::Form {
  public:
    frmFaceToBall();

    forms::Label Label4{*this, "Label4"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtSB{*this, "txtSB"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtLB{*this, "txtLB"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtSBpos{*this, "txtSBpos"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox txtLBpos{*this, "txtLBpos"};
    forms::TextBox txtFaceBall{*this, "txtFaceBall"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::CommandButton Command4{*this, "Command4"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

  private:
    // The message of the first check the four boxes fail, or the empty text.
    std::string InputRefusal(double Bs, double BL, double Ps, double Pl) const;
};
