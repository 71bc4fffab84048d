#pragma once
// Cusp Height<-->Step Over: for a ball-nosed tool, the cusp height left between two passes from the
// step over, or the step over from the cusp height.

#include "forms/Form.h"

class frmCusp : public forms::Form {
  public:
    frmCusp();

    forms::Label lblCuspOrStep{*this, "lblCuspOrStep"};
    forms::TextBox txtStepOrCusp{*this, "txtStepOrCusp"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtRadCusp{*this, "txtRadCusp"};
    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optCusp{*this, "optCusp"};
    forms::OptionButton optStep{*this, "optStep"};
    forms::TextBox txtCuspAns{*this, "txtCuspAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};

    void optCusp_Click();
    void optStep_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    void ShowKnownCaption();
};
