#pragma once
// The points of the latest shift-and-rotation run, as they were typed.

#include "forms/Form.h"

class frmoldpoints : public forms::Form {
  public:
    frmoldpoints();

    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
};
