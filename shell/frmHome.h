#pragma once
// The home window: the program's main window and the only way into the calculators. Its load step
// starts the program (settings, position, quick launcher, splash); closing it stores the position and
// closes every other window, which ends the program.

#include "forms/Form.h"

class frmHome : public forms::Form {
  public:
    frmHome();

    forms::CommandButton Command4{*this, "Command4"};  // "Quick Code"
    forms::CommandButton Command1{*this, "Command1"};  // "Area / Volume"
    forms::Image Image1{*this, "Image1"};
    forms::CommandButton Command3{*this, "Command3"};  // "Conversions"
    forms::ComboBox Combo1{*this, "Combo1"};           // the quick launcher
    forms::ListBox lstSelection{*this, "lstSelection"};
    forms::CommandButton Command2{*this, "Command2"};  // starts the desktop's calculator
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};
    forms::Menu mnuInfo{*this, "mnuInfo", "Info"};
    forms::Menu mnuDisclaimer{*this, "mnuDisclaimer", "Disclaimer", &mnuInfo};
    forms::Menu mnuAbout{*this, "mnuAbout", "About", &mnuInfo};
    forms::Menu mnuOptions{*this, "mnuOptions", "Options"};
    forms::Menu mnuSettings{*this, "mnuSettings", "Settings", &mnuOptions};

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Command4_Click();
    void Command1_Click();
    void Command3_Click();
    void Combo1_Click();
    void lstSelection_Click();
    void Command2_Click();
    void mnuDisclaimer_Click();
    void mnuAbout_Click();
    void mnuSettings_Click();

  private:
    void PlaceDesign();
    void PlaceAtStoredPosition();
    void FillQuickLauncher();
    void ShowSplash();
    void StorePosition();
};
