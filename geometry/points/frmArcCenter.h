/*
 * Declares the window's controls as public members, each built with this form as owner and its own
 * name, plus the three button handlers the constructor binds.
 */
#pragma once
// The centre and radius of the circle through three points.

#include "forms/Form.h"

// Members are initialised in declaration order before the constructor body runs, so the body can
// lay every control out.
class frmArcCenter : public forms::Form {
  public:
    frmArcCenter();

    // X column.
    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtX1A{*this, "txtX1A"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtX2A{*this, "txtX2A"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtX3A{*this, "txtX3A"};
    // Y column.
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtY1A{*this, "txtY1A"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox txtY2A{*this, "txtY2A"};
    forms::Label Label6{*this, "Label6"};
    forms::TextBox txtY3A{*this, "txtY3A"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    // Multi-line answer box written by Calculate.
    forms::TextBox txtArcCenter{*this, "txtArcCenter"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
