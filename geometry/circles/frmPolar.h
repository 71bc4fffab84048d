#pragma once
// Polar Coordinates: from a present position, polar to rectangular (distance and angle to X and Y) and
// rectangular to polar (a point to its distance and direction).

#include "forms/Form.h"

class frmPolar : public forms::Form {
  public:
    frmPolar();

    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtXPolarPresent{*this, "txtXPolarPresent"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtYPolarPresent{*this, "txtYPolarPresent"};
    forms::Label Label1214{*this, "Label1214"};
    forms::TextBox txtPolarInput1{*this, "txtPolarInput1"};
    forms::Label Label1215{*this, "Label1215"};
    forms::TextBox txtPolarInput2{*this, "txtPolarInput2"};
    forms::Label Label1{*this, "Label1"};
    forms::ComboBox popPolar{*this, "popPolar"};
    forms::TextBox txtPolarAns{*this, "txtPolarAns"};
    forms::CheckBox chkDMSpolar{*this, "chkDMSpolar"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void popPolar_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    void ConvertPolarToRectangular();
    void ConvertRectangularToPolar();
};
