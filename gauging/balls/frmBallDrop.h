#pragma once
// Ball Drop: a precision ball in a countersink or on a chamfer's edge. Finds the sharp-corner diameter,
// the ball drop, the hole depth, the chamfer diameter or the angle length, chosen from a list that
// relabels the third and fourth rows, and advises which balls suit the seat.

#include <string>

#include "forms/Form.h"

class frmBallDrop : public forms::Form {
  public:
    frmBallDrop();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtAngDrop{*this, "txtAngDrop"};
    forms::CheckBox chkDMSbd{*this, "chkDMSbd"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtBallDrop{*this, "txtBallDrop"};
    forms::Label lblDiaOrDrop{*this, "lblDiaOrDrop"};
    forms::TextBox txtDropOrDia{*this, "txtDropOrDia"};
    forms::Label Label1541{*this, "Label1541"};
    forms::TextBox txtThruHole{*this, "txtThruHole"};
    forms::Label Field4322{*this, "Field4322"};
    forms::TextBox txtHoleDepth{*this, "txtHoleDepth"};
    forms::Label Label5{*this, "Label5"};
    forms::ComboBox popSelDropOrDia{*this, "popSelDropOrDia"};
    forms::TextBox txtDropAns{*this, "txtDropAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::CommandButton Command4{*this, "Command4"};
    forms::CommandButton cmdMinBall{*this, "cmdMinBall"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void chkDMSbd_Click();
    void popSelDropOrDia_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cmdMinBall_Click();

  private:
    double Angle() const;
    // The message of the first check the boxes fail in that mode, or the empty text.
    std::string InputRefusal(int mode) const;
    void ShowBallTolerance(int mode);
};
