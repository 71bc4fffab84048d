#pragma once
// Grid Hole Pattern: the coordinates of a rectangular grid of holes, row by row, every second row
// run back towards the start, to copy into a program.

#include "forms/Form.h"

class frmGrid : public forms::Form {
  public:
    frmGrid();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtX{*this, "txtX"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtY{*this, "txtY"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtHx{*this, "txtHx"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtHy{*this, "txtHy"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox txtXstep{*this, "txtXstep"};
    forms::Label Label6{*this, "Label6"};
    forms::TextBox txtYstep{*this, "txtYstep"};
    forms::CheckBox chkNoNumbers{*this, "chkNoNumbers"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::TextBox txtGridAns{*this, "txtGridAns"};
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
