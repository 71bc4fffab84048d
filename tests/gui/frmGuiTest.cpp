/*
 * Builds the test window that holds every control kind. The constructor sets each control's
 * caption, position in twips, style and contents, then connects every event to a handler. Most
 * events only call Record, which appends the handler's name to ran. The named handlers record
 * first and then act: they fill or clear text boxes, hide or unload the window, or ask through a
 * message box. Through the public fields keepOpen, lastAnswer and tickWaitSeconds, a test can
 * refuse an unload, read the message box answer, and make the timer handler run the event loop
 * from inside itself.
 */
#include "tests/gui/frmGuiTest.h"

#include <algorithm>

#include "forms/Runtime.h"
#include "forms/Services.h"

frmGuiTest::frmGuiTest() : Form("frmGuiTest") {
    SetCaption("Every control");
    // 7200 by 5400 twips is a client area of 5 by 3.75 inches.
    SetClientSize(7200, 5400);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    lblLength.SetCaption("Length");
    lblLength.Move(240, 240, 1080, 255);
    txtLength.Move(1440, 200, 1455, 315);
    lblCount.SetCaption("Count");
    lblCount.Move(240, 660, 1080, 255);
    txtCount.Move(1440, 620, 1000, 315);
    udCount.Bind(txtCount);
    udCount.SetRange(0, 3);

    fraUnits.SetCaption("Units");
    fraUnits.Move(3240, 120, 1800, 1000);
    optUnits(0).SetCaption("Inches");
    optUnits(1).SetCaption("Millimetres");
    // The buttons go into fraUnits before the Move calls below, whose small left offset of 120
    // places them within the frame rather than at the form's edge.
    for (auto& option : optUnits) option->SetContainer(fraUnits);
    optUnits(0).Move(120, 280, 1560, 285);
    optUnits(1).Move(120, 600, 1560, 285);
    optSide(0).SetCaption("Inside");
    optSide(1).SetCaption("Outside");
    optSide(0).Move(5280, 240, 1680, 285);
    optSide(1).Move(5280, 560, 1680, 285);
    chkDMS.SetCaption("Entering DMS");
    chkDMS.Move(5280, 880, 1680, 285);

    cboThread.SetStyle(forms::ComboStyle::DropDownCombo);
    for (const char* thread : {"UNC", "UNF", "Metric"}) cboThread.AddItem(thread);
    // A DropDownCombo accepts text that is not among its items; "Thread form" is none of the three
    // added above.
    cboThread.SetText("Thread form");
    cboThread.Move(240, 1200, 2655, 315);
    popShape.SetStyle(forms::ComboStyle::DropDownList);
    for (const char* shape : {"Square", "Round"}) popShape.AddItem(shape);
    popShape.Move(3240, 1200, 1800, 315);

    for (const char* tool : {"Drill", "Tap", "Reamer", "Countersink"}) lstTools.AddItem(tool);
    lstTools.Move(240, 1680, 2655, 1260);
    imgDiagram.SetPicture("missing_picture.svg");
    imgDiagram.Move(3240, 1680, 1260, 1260);

    txtAnswer.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtAnswer.SetLocked(true);
    txtAnswer.Move(240, 3120, 6720, 1260);

    cmdCalc.SetCaption("&Calculate");
    cmdCalc.SetDefault(true);
    cmdCalc.Move(240, 4560, 1800, 495);
    cmdClear.SetCaption("C&lear All");
    cmdClear.SetCancel(true);
    cmdClear.Move(2700, 4560, 1800, 495);
    cmdHide.SetCaption("&Hide");
    cmdHide.Move(5160, 4560, 1800, 495);
    tmrTick.SetEnabled(false);
    tmrTick.SetInterval(20);

    mnuFileAsk.OnClick([this] { mnuFileAsk_Click(); });
    mnuFileClose.OnClick([this] { mnuFileClose_Click(); });
    // Array handlers get the member index, so picking Millimetres records "optUnits_Click(1)".
    optUnits.OnClick([this](int index) { Record("optUnits_Click(" + std::to_string(index) + ")"); });
    optSide.OnClick([this](int index) { Record("optSide_Click(" + std::to_string(index) + ")"); });
    chkDMS.OnClick([this] { Record("chkDMS_Click"); });
    cboThread.OnClick([this] { Record("cboThread_Click"); });
    popShape.OnClick([this] { Record("popShape_Click"); });
    lstTools.OnClick([this] { Record("lstTools_Click"); });
    imgDiagram.OnClick([this] { Record("imgDiagram_Click"); });
    lblLength.OnClick([this] { Record("lblLength_Click"); });
    cmdCalc.OnClick([this] { cmdCalc_Click(); });
    cmdClear.OnClick([this] { cmdClear_Click(); });
    cmdHide.OnClick([this] { cmdHide_Click(); });
    tmrTick.OnTimer([this] { tmrTick_Timer(); });
}

void frmGuiTest::Form_Unload(int& Cancel) {
    Record("Form_Unload");
    // Cancel takes keepOpen, so a nonzero keepOpen makes the unload be refused, while 0 lets the
    // window unload.
    Cancel = keepOpen;
}

void frmGuiTest::mnuFileAsk_Click() {
    Record("mnuFileAsk_Click");
    lastAnswer = forms::MessageBoxes().Show("Clear the answer?", forms::kYesNoExclamation, "Verification");
    // Whatever the answer is, it stays in lastAnswer; only Yes empties txtAnswer.
    if (lastAnswer == forms::kAnswerYes) txtAnswer.SetText("");
}

void frmGuiTest::mnuFileClose_Click() {
    Record("mnuFileClose_Click");
    forms::UnloadForm(*this);
    // Events processed after the window unloaded itself must not bring it back.
    forms::EventLoop().ProcessPendingEvents();
}

void frmGuiTest::cmdCalc_Click() {
    Record("cmdCalc_Click");
    // Joins both boxes with CR LF, e.g. Length "2" and Count "3" give "Length= 2\r\nCount= 3".
    txtAnswer.SetText("Length= " + txtLength.Text() + "\r\nCount= " + txtCount.Text());
}

void frmGuiTest::cmdClear_Click() {
    Record("cmdClear_Click");
    // Only these two boxes are emptied; txtCount, the options and the check box keep their state.
    txtLength.SetText("");
    txtAnswer.SetText("");
}

void frmGuiTest::cmdHide_Click() {
    Record("cmdHide_Click");
    forms::HideForm(*this);
}

void frmGuiTest::tmrTick_Timer() {
    Record("tmrTick_Timer");
    // The depth rises on entry and falls on exit, so a timer fired again by the event processing
    // below runs nested and pushes deepestTick up. With tickWaitSeconds 0 the wait loop never
    // runs, so no nesting can happen.
    ++tickDepth;
    deepestTick = std::max(deepestTick, tickDepth);
    const double start = forms::EventLoop().MonotonicSeconds();
    while (forms::EventLoop().MonotonicSeconds() - start < tickWaitSeconds)
        forms::EventLoop().ProcessPendingEvents();
    --tickDepth;
}

FENROW_REGISTER_FORM(frmGuiTest);
