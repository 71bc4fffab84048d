#pragma once
// Circle Data: the radius, diameter, circumference or area of a circle from one other of them.

#include "forms/Form.h"

class frmCircleData : public forms::Form {
  public:
    frmCircleData();

    forms::Label lblCd1{*this, "lblCd1"};
    forms::TextBox txtInput2{*this, "txtInput2"};
    forms::Label lblCd2{*this, "lblCd2"};
    forms::TextBox txtInput{*this, "txtInput"};
    forms::Label Label1{*this, "Label1"};
    forms::ComboBox pupList{*this, "pupList"};
    forms::TextBox lblAns2{*this, "lblAns2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void pupList_Click();
    void Command1_Click();
    void Command2_Click();
};
