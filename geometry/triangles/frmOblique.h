#pragma once
// The oblique-triangle calculator: any three of the sides a, b, c and the angles A, B, C (not the three
// angles). The input view holds the six boxes and "Clear All", "Calculate", "Done"; the result view the
// answer box, which covers the two input columns, and its own "Done". Frame and diagram stay in both.

#include <string>

#include "forms/Form.h"

class frmOblique : public forms::Form {
  public:
    frmOblique();

    // Index 1 with Line4: the raised frame; index 0: the triangle diagram.
    forms::ControlArray<forms::Line> Line1;
    forms::ControlArray<forms::Line> Line2;
    forms::ControlArray<forms::Line> Line3;
    forms::Line Line4;
    forms::Label Label6;
    forms::Label Label7;
    forms::Label Label8;
    forms::Label Label3;
    forms::Label Label4;
    forms::Label Label5;
    forms::CheckBox chkDMSObl;
    forms::CommandButton cmdOblDone;

    forms::Label lblOblSides;
    forms::Label lblOblAngles;
    forms::Label lbla;
    forms::TextBox txtO_Side_a;
    forms::Label lblb;
    forms::TextBox txtO_Side_b;
    forms::Label lblc;
    forms::TextBox txtO_Side_c;
    forms::Label lblAAng;
    forms::TextBox txtO_Angle_A;
    forms::Label lblBAng;
    forms::TextBox txtO_Angle_B;
    forms::Label lblCAng;
    forms::TextBox txtO_Angle_C;
    forms::TextBox txtOblAns;

    forms::CommandButton cmdOblClear;
    forms::CommandButton cmdOblCalc;
    forms::CommandButton cmdODone;

    void cmdOblDone_Click();
    void cmdOblClear_Click();
    void cmdOblCalc_Click();
    void cmdODone_Click();

    void ShowResultView();
    void ShowInputView();

  private:
    void PlaceFrameAndDiagram();
    void PlaceInputs();
    void SetTabOrder();
    // The first refusal of the typed texts, or the empty text.
    std::string RefusalOfTexts() const;
    double AngleOf(const forms::TextBox& box) const;
    // The calculation after ShowResultView; every refusal ends in the input view.
    void Calculate();
};
