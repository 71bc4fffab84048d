#pragma once
// The settings window: the decimal places every rounding calculator uses, and which calculator each of
// the four quick-launcher entries opens. Both take effect at once and are stored for later runs.

#include "forms/Form.h"

class frmSettings : public forms::Form {
  public:
    frmSettings();

    forms::Image Image1{*this, "Image1"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::UpDown UpDown1{*this, "UpDown1"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::ListBox lstSelection{*this, "lstSelection"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text2{*this, "Text2"};
    forms::UpDown UpDown2{*this, "UpDown2"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

  private:
    void PutIntoQuickLauncher(int entry, const std::string& key);
};
