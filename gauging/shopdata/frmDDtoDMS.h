#pragma once
// DD <--> DMS: decimal degrees to degrees, minutes and seconds, or an angle typed as dd.mmss to decimal
// degrees.

#include "forms/Form.h"

class frmDDtoDMS : public forms::Form {
  public:
    frmDDtoDMS();

    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optDMS{*this, "optDMS"};
    forms::OptionButton optDD{*this, "optDD"};
    forms::Label Label1242{*this, "Label1242"};
    forms::TextBox txtDD1{*this, "txtDD1"};
    forms::Label field1262{*this, "field1262"};
    forms::TextBox txtDDans{*this, "txtDDans"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void optDMS_Click();
    void optDD_Click();
    void Command1_Click();
    void Command2_Click();
};
