#pragma once
// Dove Tail Help: explanatory pictures read from the program's folder, one chosen at a time.

#include "forms/Form.h"

class frmDoveHelp : public forms::Form {
  public:
    frmDoveHelp();

    forms::ComboBox popDps{*this, "popDps"};
    forms::Image Image1{*this, "Image1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void popDps_Click();
};
