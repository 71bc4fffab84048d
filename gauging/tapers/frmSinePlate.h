/*
 * Declares the sine plate window's controls and handlers. The private helpers split Calculate into
 * reading the angle text and writing one of the two results.
 */
#pragma once
// Sine Plate: the gage block height that sets a sine plate to an angle, or the angle a height gives.

#include "forms/Form.h"

class frmSinePlate : public forms::Form {
  public:
    frmSinePlate();

    forms::Label Label2{*this, "Label2"};
    forms::TextBox SinePlateLength{*this, "SinePlateLength"};
    // A label despite its prefix: its caption names what AngleIncline holds.
    forms::Label txtSPtype{*this, "txtSPtype"};
    // Holds the angle in angle mode and the gage block height in height mode.
    forms::TextBox AngleIncline{*this, "AngleIncline"};
    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optAngle{*this, "optAngle"};
    forms::OptionButton optHeight{*this, "optHeight"};
    forms::CheckBox chkDMSsine{*this, "chkDMSsine"};
    // Shows the DMS entry hint while Entering DMS is checked, and nothing otherwise.
    forms::Label txtHelpAng{*this, "txtHelpAng"};
    forms::TextBox GageBlock{*this, "GageBlock"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void optAngle_Click();
    void optHeight_Click();
    void chkDMSsine_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    std::string AngleText() const;
    void WriteHeight();
    void WriteIncline();
};
