#pragma once
// Rad pRad Rad: a large radius dipping through a straight line, blended into the line on both sides by
// two equal smaller radii. Answers the distance between the blends and where each touches the large
// radius, from the height the large radius reaches past the line or the chord the line cuts from it.

#include "forms/Form.h"

class frmradpRadrad : public forms::Form {
  public:
    frmradpRadrad();

    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtRad1RR{*this, "txtRad1RR"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtRad2RR{*this, "txtRad2RR"};
    forms::Label Label2558{*this, "Label2558"};
    forms::TextBox txtHorWRR{*this, "txtHorWRR"};
    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optHeightrrr{*this, "optHeightrrr"};
    forms::OptionButton optWidthrrr{*this, "optWidthrrr"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::TextBox txtansrrr{*this, "txtansrrr"};
    forms::Image Image1{*this, "Image1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void optHeightrrr_Click();
    void optWidthrrr_Click();
    void Command1_Click();
    void Command2_Click();
};
