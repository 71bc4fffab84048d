#pragma once
// Quick Code: the chooser of the hole-pattern lists and the CNC program generators.

#include "forms/Form.h"

class frmQuickCode : public forms::Form {
  public:
    frmQuickCode();

    forms::Image Picture1{*this, "Picture1"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::CommandButton Command4{*this, "Command4"};
    forms::CommandButton Command5{*this, "Command5"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
};
