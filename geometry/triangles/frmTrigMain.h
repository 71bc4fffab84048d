#pragma once
// The trigonometry chooser: opens the right-triangle or the oblique-triangle calculator and stays open.

#include "forms/Form.h"

class frmTrigMain : public forms::Form {
  public:
    frmTrigMain();

    forms::Line Line1;
    forms::Line Line2;
    forms::Line Line3;
    forms::Line Line4;
    forms::Label Label1;
    forms::CommandButton Command1;
    forms::CommandButton Command2;

    void Command1_Click();
    void Command2_Click();
};
