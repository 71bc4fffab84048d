#pragma once
// Area / Volume input window: up to five labelled boxes for the shape chosen in the shape list, and
// Calculate writes the shape's measures into the answer box.

#include <array>

#include "areavolume/AreaVolume.h"
#include "forms/Form.h"

class form2 : public forms::Form {
  public:
    form2();

    forms::Label lblType{*this, "lblType"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text2{*this, "Text2"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text3{*this, "Text3"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text4{*this, "Text4"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox Text5{*this, "Text5"};
    forms::TextBox txtAns{*this, "txtAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The shape list relabels the window for a shape: the first shownBoxes rows shown, the rest hidden.
    void ShowRowsFor(const ShapeEntry& entry);
    // Empties the five boxes and the answer.
    void ClearBoxes();

  private:
    std::array<forms::Label*, kInputBoxes> Captions();
    std::array<forms::TextBox*, kInputBoxes> Boxes();
    BoxTexts Inputs() const;
};
