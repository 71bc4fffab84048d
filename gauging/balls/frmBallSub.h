#pragma once
// Ball Substitution: how much a distance gauged over one ball in a V or countersink changes when a
// ball of the other size takes its place.

#include <string>

#include "forms/Form.h"

class frmBallSub : public forms::Form {
  public:
    frmBallSub();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtSmBall{*this, "txtSmBall"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtLaBall{*this, "txtLaBall"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtAngBall{*this, "txtAngBall"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtDistance{*this, "txtDistance"};
    forms::Label Label5{*this, "Label5"};
    forms::ComboBox popSub{*this, "popSub"};
    forms::CheckBox chkDMSbs{*this, "chkDMSbs"};
    forms::TextBox txtBallSubAns{*this, "txtBallSubAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    // The message of the first check the four boxes fail, or the empty text.
    std::string InputRefusal() const;
};
