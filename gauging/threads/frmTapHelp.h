#pragma once
// General Recommendation: how much of a full thread to tap for the depth of the hole.

#include "forms/Form.h"

class frmTapHelp : public forms::Form {
  public:
    frmTapHelp();

    forms::TextBox txtAngDrop{*this, "txtAngDrop"};
};
