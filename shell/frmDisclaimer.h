#pragma once
// The disclaimer window: a fixed text the user reads and closes; no code of its own.

#include <string>

#include "forms/Form.h"

// The disclaimer, 18 lines, each ended by a line break (the last one too); trailing blanks belong to it.
extern const std::string kDisclaimerText;

class frmDisclaimer : public forms::Form {
  public:
    frmDisclaimer();

    forms::Image Image1{*this, "Image1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};
};
