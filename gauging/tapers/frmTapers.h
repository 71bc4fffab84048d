/*
 * Declares the taper window. The combo's list index is the mode, and the private helpers show
 * rows, validate entries and read the angle for that mode.
 */
#pragma once
// Tapers: a conical taper's ends, length, taper per foot, taper amount and angles, one mode at a time.

#include "forms/Form.h"

class frmTapers : public forms::Form {
  public:
    frmTapers();

    // Filled from the mode table, so its list index is the mode number.
    forms::ComboBox popTaper{*this, "popTaper"};
    forms::Label lbl1{*this, "lbl1"};
    forms::TextBox txt1{*this, "txt1"};
    forms::Label lbl2{*this, "lbl2"};
    forms::TextBox txt2{*this, "txt2"};
    forms::Label lbl3{*this, "lbl3"};
    forms::TextBox txt3{*this, "txt3"};
    // Holds the DD and DMS options and is visible only in the angle-per-side mode.
    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optTaperDD{*this, "optTaperDD"};
    forms::OptionButton optTaperDMS{*this, "optTaperDMS"};
    forms::TextBox txtTaperAns{*this, "txtTaperAns"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void popTaper_Click();
    void optTaperDMS_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    // Shows or hides the second and third rows; the first row stays visible.
    void ShowRows(bool second, bool third);
    bool InputsPass(int mode);
    std::string AngleText() const;
};
