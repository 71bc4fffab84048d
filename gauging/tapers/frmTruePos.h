/*
 * Declares the true position window: two labelled difference boxes, an answer box, a crosshair
 * image, and the Calculate and Clear All buttons with their handlers.
 */
#pragma once
// True Position: the diametral positional deviation from the deviations along X and Y.

#include "forms/Form.h"

class frmTruePos : public forms::Form {
  public:
    frmTruePos();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtXpos{*this, "txtXpos"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtYpos{*this, "txtYpos"};
    forms::TextBox txtTPosAns{*this, "txtTPosAns"};
    // Shows a fixed crosshair picture beside the entries and takes no input.
    forms::Image Image1{*this, "Image1"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
};
