#pragma once
// A window with every kind of control, for driving the Qt view with real key and mouse events. Its
// handlers record what ran, so a test sees both the model's state and the handler calls.

#include <string>
#include <vector>

#include "forms/Form.h"

class frmGuiTest : public forms::Form {
  public:
    frmGuiTest();

    forms::Menu mnuFile{*this, "mnuFile", "&File"};
    forms::Menu mnuFileAsk{*this, "mnuFileAsk", "&Ask...", &mnuFile};
    forms::Menu mnuFileClose{*this, "mnuFileClose", "&Close", &mnuFile};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};
    forms::Label lblLength{*this, "lblLength"};
    forms::TextBox txtLength{*this, "txtLength"};
    forms::Label lblCount{*this, "lblCount"};
    forms::TextBox txtCount{*this, "txtCount"};
    forms::UpDown udCount{*this, "udCount"};
    forms::Frame fraUnits{*this, "fraUnits"};
    forms::ControlArray<forms::OptionButton> optUnits{*this, "optUnits", 2};
    forms::ControlArray<forms::OptionButton> optSide{*this, "optSide", 2};
    forms::CheckBox chkDMS{*this, "chkDMS"};
    forms::ComboBox cboThread{*this, "cboThread"};
    forms::ComboBox popShape{*this, "popShape"};
    forms::ListBox lstTools{*this, "lstTools"};
    forms::Image imgDiagram{*this, "imgDiagram"};
    forms::TextBox txtAnswer{*this, "txtAnswer"};
    forms::CommandButton cmdCalc{*this, "cmdCalc"};
    forms::CommandButton cmdClear{*this, "cmdClear"};
    forms::CommandButton cmdHide{*this, "cmdHide"};
    forms::Timer tmrTick{*this, "tmrTick"};

    void Form_Unload(int& Cancel) override;
    void mnuFileAsk_Click();
    void mnuFileClose_Click();
    void cmdCalc_Click();
    void cmdClear_Click();
    void cmdHide_Click();
    void tmrTick_Timer();

    // Handler calls in order, as "control_Event" (with the member index for arrays).
    std::vector<std::string> ran;
    int keepOpen = 0;
    int lastAnswer = 0;
    // How long each tick waits inside its handler, processing events; and the deepest nesting seen.
    double tickWaitSeconds = 0;
    int tickDepth = 0;
    int deepestTick = 0;

  private:
    void Record(const std::string& event) { ran.push_back(event); }
};
