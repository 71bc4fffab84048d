#pragma once
// Lathe Threading / G92: a threading program for a CNC lathe, external or internal, in inches or from a
// metric size, written into the answer box; "Strip "N"" takes the block numbers out again.

#include "forms/Form.h"
#include "quickcode/LatheThreading.h"

class frmLatheThread : public forms::Form {
  public:
    frmLatheThread();

    forms::ControlArray<forms::Label> Label1{*this, "Label1", 3};  // Major, X Start, Z Start
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 2};  // Z End, TPU
    forms::TextBox fldLT_Major{*this, "fldLT_Major"};
    forms::TextBox fldLT_tpu{*this, "fldLT_tpu"};
    forms::TextBox fldLT_xstart{*this, "fldLT_xstart"};
    forms::TextBox fldLT_zdist{*this, "fldLT_zdist"};
    forms::TextBox fldLT_zstart{*this, "fldLT_zstart"};
    forms::ComboBox popThdUnits{*this, "popThdUnits"};
    forms::ComboBox popPasses{*this, "popPasses"};
    forms::Label Label1228{*this, "Label1228"};
    forms::TextBox fld_passes{*this, "fld_passes"};
    forms::ComboBox popSDT{*this, "popSDT"};
    forms::Label Label1221{*this, "Label1221"};
    forms::TextBox Field1222{*this, "Field1222"};
    forms::ComboBox popMcode{*this, "popMcode"};
    forms::TextBox fldLT_Ans{*this, "fldLT_Ans"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void popThdUnits_Click();
    void popPasses_Click();
    void popSDT_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  private:
    bool Refuse(const std::string& message);
    bool CheckInputs();
    bool CheckStartAgainstThread();
    LatheThreadInput ReadInput() const;
};
