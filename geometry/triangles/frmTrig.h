#pragma once
// The right-triangle calculator: two given values, a pair of sides or an angle and a side, chosen from
// a list of nine pairs. The input view holds the list, the two boxes and the buttons; the result view
// the answer box and its own "Done". The drawing and the symbols of the two given values stay in both.

#include <string>

#include "forms/Form.h"

class frmTrig : public forms::Form {
  public:
    frmTrig();

    // The drawing of the triangle: right angle at the bottom left, hypotenuse from top left to bottom right.
    forms::Line Line1;  // side b
    forms::Line Line2;  // side c
    forms::Line Line3;  // side a, the hypotenuse
    forms::Line Line4;  // the right-angle mark
    forms::Line Line5;
    forms::Label Label5;
    forms::Label Label6;
    forms::Label Label7;
    forms::Label Label8;
    forms::Label Label9;

    forms::ComboBox popSides;
    forms::Label lblSideOne;
    forms::TextBox txtSideOne;
    forms::Label lblSideTwo;
    forms::TextBox txtSideTwo;
    forms::CheckBox chkDMS;
    forms::CommandButton Command1;
    forms::CommandButton Command2;
    forms::CommandButton Command4;
    forms::TextBox field2747;
    forms::CommandButton Command3;

    void Form_Load() override;
    void popSides_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command3_Click();

  private:
    void PlaceDrawing();
    void PlaceInputs();
    // The first refusal of the two typed values, or the empty text when they may be solved.
    std::string RefusalOfInputs() const;
    void SolveSelectedPair(const std::string& angleText);
    void ShowInputView();
    void ShowResultView(const std::string& answer);
};
