/*
 * Declares the slope-and-angle form: labelled X and Y boxes for points 1 and 2, a multi-line
 * answer box, Calculate and Clear All buttons and four lines drawn as a raised frame, with the two
 * Click handlers the constructor wires up.
 */
#pragma once
// Slope, angles, length, rise and run of the line from point 1 to point 2.

#include "forms/Form.h"

class frmInclineOfLine : public forms::Form {
  public:
    frmInclineOfLine();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtXIncline1{*this, "txtXIncline1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtYIncline1{*this, "txtYIncline1"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtXIncline2{*this, "txtXIncline2"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtYIncline2{*this, "txtYIncline2"};
    forms::TextBox txtInclineLineAns{*this, "txtInclineLineAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
};
