#pragma once
// Thread Milling: a helical thread-milling program for a machining centre, external or internal, with a
// hob mill or a single-point tool, written into the answer box for the user to copy.

#include "forms/Form.h"

class frmThdMill : public forms::Form {
  public:
    frmThdMill();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox fld_TM_Xpos{*this, "fld_TM_Xpos"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox fld_TM_Ypos{*this, "fld_TM_Ypos"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox fld_TM_Depth{*this, "fld_TM_Depth"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox fld_TM_ZStart{*this, "fld_TM_ZStart"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox fld_TM_Major{*this, "fld_TM_Major"};
    forms::Label Label6{*this, "Label6"};
    forms::TextBox fld_TM_ToolDia{*this, "fld_TM_ToolDia"};
    forms::Label Label7{*this, "Label7"};
    forms::TextBox fld_TM_Pitch{*this, "fld_TM_Pitch"};
    forms::Label Label8{*this, "Label8"};
    forms::TextBox fld_TM_Feed{*this, "fld_TM_Feed"};
    forms::Label Label9{*this, "Label9"};
    forms::ComboBox popTM_Tool{*this, "popTM_Tool"};
    forms::Label Label10{*this, "Label10"};
    forms::ComboBox popTM_Thread{*this, "popTM_Thread"};
    forms::CheckBox Checkbox1208{*this, "Checkbox1208"};
    forms::TextBox fld_TM_Answer{*this, "fld_TM_Answer"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
};
