#pragma once
// Dove Tails: the size over two gauge rolls from the sharp-corner size and back, outside or inside,
// angled on both flanks or one, with the rolls lifted by a riser.

#include "forms/Form.h"

class frmRoll : public forms::Form {
  public:
    frmRoll();

    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optOverRolls{*this, "optOverRolls"};
    forms::OptionButton optSC{*this, "optSC"};
    forms::Label Field2125{*this, "Field2125"};
    forms::TextBox txtSizeRoll{*this, "txtSizeRoll"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtAngleRoll{*this, "txtAngleRoll"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtRollRoll{*this, "txtRollRoll"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox txtRiserRoll{*this, "txtRiserRoll"};
    forms::CheckBox chkDMSdove{*this, "chkDMSdove"};
    forms::CheckBox chkNotConical{*this, "chkNotConical"};
    forms::CheckBox chkDoveID{*this, "chkDoveID"};
    forms::TextBox txtRollAns{*this, "txtRollAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void optOverRolls_Click();
    void optSC_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    bool InputsPass();
    double Angle() const;
};
