#pragma once
// Three Wire Check: the measurement over three wires, the pitch diameter from a measurement, or the
// basic measurement from the major diameter, for seven thread forms; the best wire and the single
// depth of thread for the pitch.

#include "forms/Form.h"
#include "gauging/threads/ThreeWire.h"

class frmThreeWire : public forms::Form {
  public:
    frmThreeWire();

    forms::Label txtMultiThd{*this, "txtMultiThd"};
    forms::TextBox txtPitchOrOverWire{*this, "txtPitchOrOverWire"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtWireSize{*this, "txtWireSize"};
    forms::Label Label1571{*this, "Label1571"};
    forms::TextBox txtTPI{*this, "txtTPI"};
    forms::Label Label3{*this, "Label3"};
    forms::ComboBox popTypThd{*this, "popTypThd"};
    forms::Label Label4{*this, "Label4"};
    forms::ComboBox popFindThd{*this, "popFindThd"};
    forms::TextBox txtTWans{*this, "txtTWans"};
    forms::CheckBox chkPitch{*this, "chkPitch"};
    forms::CheckBox chkTWMet{*this, "chkTWMet"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::CommandButton Command4{*this, "Command4"};

    void Form_Load() override;
    void popTypThd_Click();
    void popFindThd_Click();
    void chkPitch_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

  private:
    void ShowThirdEntryCaption();
    ThreeWireEntries Entries() const;
};
