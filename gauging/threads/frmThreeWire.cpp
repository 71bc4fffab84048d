/*
 * Runs the three-wire check window and routes each click to its handler. Every calculation reads
 * the controls through Entries into one ThreeWireEntries. Calculate passes them to SetUpThreeWire
 * and asks before going on when the wire lies outside its limits, then shows the result of
 * MeasureThreeWire. Best Wire and Thd Depth show their answers in a message box. Changing either
 * list relabels the third entry to match the find mode.
 */
#include "gauging/threads/frmThreeWire.h"

#include <array>

#include "common/Messages.h"
#include "forms/Runtime.h"
#include "gauging/threads/ShopLayout.h"

namespace {

const std::string kInvalidWire = "You have entered an invalid wire size for the data entered, continue?";
const std::string kInvalidWireTitle = "Incorrect wire size";
constexpr int kYesNoFlags = 52;
constexpr int kYes = 6;

// The caption of the third entry for each find mode.
const std::array<const char*, 3> kThirdEntryCaptions = {"Pitch Dia.", "Meas. Over Wires", "Major Dia."};

// Best Wire and Thd Depth answer in a message box; the answer box keeps the measurement unless the
// entries have no answer at all.
void ShowInMessageBox(forms::TextBox& answerBox, const ShopAnswer& answer) {
    if (answer.Refused()) return ShowRefusal(answerBox, answer);
    ShowProgramMessage(answer.text);
}

}  // namespace

frmThreeWire::frmThreeWire() : Form("frmThreeWire") {
    SetCaption("Three Wire Check");
    SetClientSize(4800, 4380);

    forms::PlaceCaptionedRows({{txtMultiThd, txtPitchOrOverWire, ""},
                               {Label2, txtWireSize, "Wire Size"},
                               {Label1571, txtTPI, "TPI"},
                               {Label3, popTypThd, "Type-->"},
                               {Label4, popFindThd, "Find-->"}},
                              300, 1560, 2640);
    for (const char* item : {"Measurement Over Wires", "Pitch Diameter", "Basic Meas. Over Wires"})
        popFindThd.AddItem(item);

    txtTWans.SetMultiLine(true);
    txtTWans.Move(240, 2460, 4320, 660);
    chkPitch.SetCaption("Entering Pitch");
    chkPitch.Move(240, 3270, 1800, 285);
    chkTWMet.SetCaption("Metric Input");
    chkTWMet.Move(2400, 3270, 1800, 285);

    PlaceButtonRow(
        {{Command1, "Calculate"}, {Command2, "Clear All"}, {Command3, "Best Wire"}, {Command4, "Thd Depth"}},
        3780, 4320);

    popTypThd.OnClick([this] { popTypThd_Click(); });
    popFindThd.OnClick([this] { popFindThd_Click(); });
    chkPitch.OnClick([this] { chkPitch_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
}

// Selecting the thread form runs its handler before any find mode is selected; the caption then stays
// until the find mode is set.
void frmThreeWire::Form_Load() {
    txtMultiThd.SetCaption(kThirdEntryCaptions[kFindPitchDia]);
    // Clearing first keeps the thread forms from being added a second time if the window loads
    // again.
    popTypThd.Clear();
    for (const std::string& name : ThreadFormNames()) popTypThd.AddItem(name);
    popTypThd.SetListIndex(kAnsu);
    popFindThd.SetListIndex(kFindPitchDia);
}

void frmThreeWire::popTypThd_Click() {
    ShowThirdEntryCaption();
}

void frmThreeWire::popFindThd_Click() {
    ShowThirdEntryCaption();
}

void frmThreeWire::chkPitch_Click() {
    Label1571.SetCaption(chkPitch.Value() == 1 ? "Pitch" : "TPI");
}

void frmThreeWire::Command1_Click() {
    const ThreeWireSetup setup = SetUpThreeWire(Entries());
    // A refusal is written to the answer box before the calculating text, so the box shows the
    // refusal and nothing is measured.
    if (setup.Refused()) return ShowRefusal(txtTWans, setup.refusal);
    txtTWans.SetText(kCalculatingText);
    // The calculating text stays in the box while the question is open; any reply other than kYes
    // empties the box and measures nothing.
    if (setup.wireOutsideLimits && ShowMessageBox(kInvalidWire, kYesNoFlags, kInvalidWireTitle) != kYes)
        return txtTWans.SetText("");
    ShowAnswer(txtTWans, MeasureThreeWire(setup));
}

void frmThreeWire::Command2_Click() {
    // The lists and check boxes keep their choices.
    for (forms::TextBox* box : {&txtWireSize, &txtPitchOrOverWire, &txtTPI, &txtTWans}) box->SetText("");
}

void frmThreeWire::Command3_Click() {
    // Best Wire and Thd Depth skip the setup step and the wire-limit question, and work straight
    // from the entries.
    ShowInMessageBox(txtTWans, BestWireMessage(Entries()));
}

void frmThreeWire::Command4_Click() {
    ShowInMessageBox(txtTWans, ThreadDepthMessage(Entries()));
}

void frmThreeWire::ShowThirdEntryCaption() {
    const int mode = popFindThd.ListIndex();
    // Caption i names the value entered to find mode i: finding the measurement over wires takes
    // the pitch diameter, and finding the pitch diameter takes the measurement. A mode that
    // IsWireFindMode rejects leaves the caption as it was.
    if (IsWireFindMode(mode)) txtMultiThd.SetCaption(kThirdEntryCaptions[mode]);
}

ThreeWireEntries frmThreeWire::Entries() const {
    ThreeWireEntries entries;
    // txtTPI holds the threads per inch, or the pitch when chkPitch is on; what the third entry
    // means follows the find mode.
    entries.first = txtTPI.Text();
    entries.wire = txtWireSize.Text();
    entries.third = txtPitchOrOverWire.Text();
    entries.metric = chkTWMet.Value() == 1;
    entries.pitchEntered = chkPitch.Value() == 1;
    entries.threadForm = popTypThd.ListIndex();
    entries.findMode = popFindThd.ListIndex();
    return entries;
}

FENROW_REGISTER_FORM(frmThreeWire);
