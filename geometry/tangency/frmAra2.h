#pragma once
// Ang Rad Ang 2: a V-shaped profile of two flanks at given angles, joined at the bottom by a radius, each
// flank ending at a given height above the radius's lowest point. Answers the vertical and horizontal
// distances between the five numbered points along the profile and its overall length.

#include "forms/Form.h"

class frmAra2 : public forms::Form {
  public:
    frmAra2();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtHgt1Rar2{*this, "txtHgt1Rar2"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtAng1Rar2{*this, "txtAng1Rar2"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtHgt2Rar2{*this, "txtHgt2Rar2"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtAng2Rar2{*this, "txtAng2Rar2"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox txtRadRar2{*this, "txtRadRar2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::TextBox txtAnsRar2{*this, "txtAnsRar2"};
    forms::Image Image1{*this, "Image1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
};
