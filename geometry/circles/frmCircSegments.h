#pragma once
// Circle Segments: finds one measure of a segment of a circle from two others typed into four rows,
// which are relabelled for the measure to find.

#include "forms/Form.h"

class frmCircSegments : public forms::Form {
  public:
    frmCircSegments();

    forms::Label lblArc{*this, "lblArc"};
    forms::TextBox txtArc{*this, "txtArc"};
    forms::Label lblAng{*this, "lblAng"};
    forms::TextBox txtAng{*this, "txtAng"};
    forms::Label lblRadius{*this, "lblRadius"};
    forms::TextBox txtRadius{*this, "txtRadius"};
    forms::Label lblHeight{*this, "lblHeight"};
    forms::TextBox txtHeight{*this, "txtHeight"};
    forms::Label Label1{*this, "Label1"};
    forms::ComboBox popSeg{*this, "popSeg"};
    forms::TextBox lblAnsSeg{*this, "lblAnsSeg"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void popSeg_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    int FilledRowCount() const;
    bool AllFilledRowsPositive() const;
};
