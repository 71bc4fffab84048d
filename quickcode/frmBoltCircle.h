#pragma once
// Bolt Circle: the coordinates of holes spaced equally on a circle, one hole a line, to copy into a
// program.

#include "forms/Form.h"

class frmBoltCircle : public forms::Form {
  public:
    frmBoltCircle();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text2{*this, "Text2"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text3{*this, "Text3"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text4{*this, "Text4"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox Text5{*this, "Text5"};
    forms::CheckBox chkDMSbc{*this, "chkDMSbc"};
    forms::CheckBox chkNoNumbers{*this, "chkNoNumbers"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::TextBox Text7{*this, "Text7"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    bool listing_ = false;  // the window repaints between the waiting line and the list
};
