#pragma once
// Lathe Drilling: a peck-drilling program along Z for a CNC lathe (chip break, deep hole, or pecks that
// shrink by a percentage), written into the answer box; "Strip "N"" takes the block numbers out again.

#include "forms/Form.h"

class frmLatheDrill : public forms::Form {
  public:
    frmLatheDrill();

    forms::ControlArray<forms::Label> Label2{*this, "Label2", 3};  // X Start, Z Start, Z Depth
    forms::ControlArray<forms::Label> Label1{*this, "Label1", 4};  // Q Peck, R Plane, Feedrate, Chip Clear
    forms::TextBox fldx_start{*this, "fldx_start"};
    forms::TextBox fldz_start{*this, "fldz_start"};
    forms::TextBox fldz_depth{*this, "fldz_depth"};
    forms::TextBox fldq_peck{*this, "fldq_peck"};
    forms::TextBox fldr_plane{*this, "fldr_plane"};
    forms::TextBox fld_feedrate{*this, "fld_feedrate"};
    forms::TextBox fld_chipclearance{*this, "fld_chipclearance"};
    forms::ComboBox popDrillType{*this, "popDrillType"};
    forms::Label Label1189{*this, "Label1189"};
    forms::TextBox fldPer_peck{*this, "fldPer_peck"};
    forms::Label Label1186{*this, "Label1186"};
    forms::TextBox fldMinPeck{*this, "fldMinPeck"};
    forms::TextBox fld_lathe_drill_ans{*this, "fld_lathe_drill_ans"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void popDrillType_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    bool Refuse(const std::string& message);
    bool CheckInputs();
    void ShowPercentPeck(bool shown);
    // Set while the program is being written: the buttons wait for it to end.
    bool drilling_ = false;
};
