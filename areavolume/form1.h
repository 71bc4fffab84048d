#pragma once
// Area / Volume: the list of the 41 shapes. Selecting one prepares the input window for it and shows
// it; the input window reads the selection back from this list at every Calculate.

#include "forms/Form.h"

class form1 : public forms::Form {
  public:
    form1();

    forms::Label Label1{*this, "Label1"};
    forms::ListBox lstArea{*this, "lstArea"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void lstArea_Click();
    void Command3_Click();
};
