/*
 * Reads the lathe-threading boxes and lists, corrects and checks them in a fixed order, then
 * writes into the answer box either the program LatheThreadProgram returns or the fault it
 * reports. CheckInputs and CheckStartAgainstThread stop at the first fault with a message in the
 * answer box, and both read the thread through ReadInput, the same way the program is built. The
 * passes and SDT boxes are shown only while their manual entries are chosen, and choosing metric
 * shows a note on how to enter the sizes.
 */
#include "quickcode/frmLatheThread.h"

#include <vector>

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "quickcode/BlockNumbers.h"
#include "quickcode/LatheThreading.h"
#include "quickcode/ProgramMessages.h"
#include "quickcode/ProgramText.h"
#include "quickcode/ProgramWindowLayout.h"

namespace {

const std::string kMetricNote =
    "For metric enter 12mm*1.75 as 12 in Major and 1.75 in TPU, output will be in english units. All other "
    "entries should be in english units including Manual SDT.";
const std::string kZeroSdt = "SDT cannot have a zero value.";
const std::string kZeroTpu = "Error, TPU cannot have a zero value.";
const std::string kInvalidZEnd = "Invalid data in Z Distance field";
const std::string kStartOnMajor = "Error, Thread size and X start cannot be equal.";
const std::string kStartNotInsideMinor = "Error, X start must be smaller than the thread's minor diameter.";
const std::string kDepthPastCentre = "Error, Thread depth too large for the major diameter.";

// ReadInput passes these as 1 and 2, one more than the list index.
enum { kInchEntry = 0, kMetricEntry = 1 };

double Value(const forms::TextBox& box) {
    return ParseLeadingNumber(box.Text());
}

}  // namespace

frmLatheThread::frmLatheThread() : Form("frmLatheThread") {
    SetCaption("Lathe Threading / G92");
    SetClientSize(5160, 6720);

    PlaceCaptionedBoxes({{Label1(0), fldLT_Major, "Major", kLeftColumn, 0},
                         {Label1(1), fldLT_xstart, "X Start", kLeftColumn, 1},
                         {Label1(2), fldLT_zstart, "Z Start", kLeftColumn, 2},
                         {Label2(1), fldLT_tpu, "TPU", kRightColumn, 0},
                         {Label2(0), fldLT_zdist, "Z End", kRightColumn, 1},
                         {Label1228, fld_passes, "Passes", kRightColumn, 3},
                         {Label1221, Field1222, "SDT", kRightColumn, 4}});
    // Each list is filled with its two entries in the order that Form_Load and CheckInputs address
    // by index; the text of popMcode's entry is read as it stands.
    const struct {
        forms::ComboBox& list;
        const char* first;
        const char* second;
        int left, top, width;
    } lists[] = {{popThdUnits, "Inch ", "Metric", kRightColumn + kBoxOffset, RowTop(2), 1260},
                 {popPasses, "Auto Passes", "Manual Passes", 1140, RowTop(3), 1680},
                 {popSDT, "Auto SDT", "Manual SDT", 1140, RowTop(4), 1680},
                 {popMcode, "M24", "M23", kLeftColumn + kBoxOffset, RowTop(5), 1260}};
    for (const auto& row : lists) {
        row.list.AddItem(row.first);
        row.list.AddItem(row.second);
        row.list.Move(row.left, row.top, row.width, 315);
    }
    // The passes and SDT boxes sit beside their lists, which need the room for their entries.
    Label1228.Move(2880, RowTop(3) + 30, 720, 255);
    Label1221.Move(2880, RowTop(4) + 30, 720, 255);

    fldLT_Ans.SetMultiLine(true, forms::ScrollBars::Vertical);
    fldLT_Ans.Move(180, RowTop(6) + 60, 4800, 3180);

    Command2.SetCaption("Clear All");
    Command2.Move(300, 6180, 1335, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(1912, 6180, 1335, 375);
    Command3.SetCaption("Strip \"N\"");
    Command3.Move(3525, 6180, 1335, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    popThdUnits.OnClick([this] { popThdUnits_Click(); });
    popPasses.OnClick([this] { popPasses_Click(); });
    popSDT.OnClick([this] { popSDT_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmLatheThread::Form_Load() {
    popThdUnits.SetListIndex(kInchEntry);
    popMcode.SetListIndex(0);
    popSDT.SetListIndex(kAutoSdt);
    popPasses.SetListIndex(kAutoPasses);
}

void frmLatheThread::popThdUnits_Click() {
    if (popThdUnits.ListIndex() == kMetricEntry) ShowProgramMessage(kMetricNote);
}

void frmLatheThread::popPasses_Click() {
    const bool manual = popPasses.ListIndex() == kManualPasses;
    Label1228.SetVisible(manual);
    fld_passes.SetVisible(manual);
}

void frmLatheThread::popSDT_Click() {
    const bool manual = popSDT.ListIndex() == kManualSdt;
    Label1221.SetVisible(manual);
    Field1222.SetVisible(manual);
}

bool frmLatheThread::Refuse(const std::string& message) {
    RefuseAnswer(fldLT_Ans, message);
    return false;
}

// The checks in the shop's order; corrections written into the boxes stay when a later check refuses.
bool frmLatheThread::CheckInputs() {
    // A typed unit would read millimetres as inches, a typed SDT mode cut the whole depth in one pass,
    // a typed M code go into the program unchecked.
    for (const forms::ComboBox* list : {&popThdUnits, &popMcode, &popSDT, &popPasses})
        if (list->ListIndex() < 0) return Refuse(kChooseEntryMessage);
    // A zero manual SDT is refused on the value as typed, before the boxes are turned positive.
    if (popSDT.ListIndex() == kManualSdt && Value(Field1222) == 0) return Refuse(kZeroSdt);
    if (Value(fldLT_Major) == 0) return Refuse(kZeroMajor);
    std::vector<forms::TextBox*> turned{&fldLT_Major, &fldLT_xstart, &fldLT_tpu};
    // The SDT box is corrected only when manual SDT will use it.
    if (popSDT.ListIndex() == kManualSdt) turned.push_back(&Field1222);
    bool beyondTheRange = false;
    for (forms::TextBox* box : turned) {
        // After the first out-of-range box the rest are not tested, but each box is still turned
        // positive.
        beyondTheRange = beyondTheRange || TurnsBeyondTheRange(box->Text());
        box->SetText(PositiveText(box->Text()));
    }
    // An empty Z end, X start or Z start becomes 0, so the numeric checks below see 0 in it.
    for (forms::TextBox* box : {&fldLT_zdist, &fldLT_xstart, &fldLT_zstart})
        if (box->Text().empty()) box->SetText("0");
    if (beyondTheRange) return Refuse(kNoSolutionMessage);
    // A pitch written as F0.0 cuts no thread: such a TPU is as good as zero.
    if (Value(fldLT_tpu) == 0 ||
        ParseLeadingNumber(ThreadPitchText(ThreadSizeInInches(ReadInput()).pitch)) == 0)
        return Refuse(kZeroTpu);
    if (IsNumericInput(fldLT_zstart.Text()) != 1) return Refuse(kInvalidZStart);
    if (IsNumericInput(fldLT_zdist.Text()) != 1) return Refuse(kInvalidZEnd);
    if (IsNumericInput(fldLT_xstart.Text()) != 1) return Refuse(kInvalidXStart);
    // An X start equal to the major, within NearlyEqual, is refused here, so
    // CheckStartAgainstThread only sees a start on one side of the major.
    if (NearlyEqual(Value(fldLT_xstart), Value(fldLT_Major))) return Refuse(kStartOnMajor);
    return CheckStartAgainstThread();
}

bool frmLatheThread::CheckStartAgainstThread() {
    // Inside, the G92 return to X Start would cut through the thread; outside, the passes would cross
    // the centreline.
    const ThreadInInches thread = ThreadSizeInInches(ReadInput());
    // With a major of 1.0 and a depth of 0.07 in inches, minor = 1.0 - 0.14 = 0.86.
    const double minor = thread.major - 2 * thread.depth, xStart = Value(fldLT_xstart);
    if (!AllFinite({minor})) return Refuse(kNoSolutionMessage);
    // An X start above the major is external, such as 1.1 against a major of 1.0. Below the major
    // it is internal and must stay under the minor: 0.80 passes, while 0.90 against 0.86 is
    // refused.
    const bool external = thread.major < xStart;
    if (!external && AtLeast(xStart, minor)) return Refuse(kStartNotInsideMinor);
    if (external && AtMost(minor, 0)) return Refuse(kDepthPastCentre);
    return true;
}

LatheThreadInput frmLatheThread::ReadInput() const {
    // The field order follows LatheThreadInput, and popMcode's entry text goes in as it stands.
    return {Value(fldLT_tpu),      Value(fldLT_Major), Value(fldLT_xstart), Value(fldLT_zstart),
            Value(fldLT_zdist),    popMcode.Text(),    Value(fld_passes),   popThdUnits.ListIndex() + 1,
            popPasses.ListIndex(), popSDT.ListIndex(), Value(Field1222)};
}

void frmLatheThread::Command1_Click() {
    // There is no busy flag here because the program comes back in one call; the calculating text
    // is then replaced by the program or by a refusal.
    fldLT_Ans.SetText(kCalculatingText);
    if (!CheckInputs()) return;
    const LatheThreadOutcome outcome = LatheThreadProgram(ReadInput());
    if (!outcome.fault.empty()) {
        Refuse(outcome.fault);
        return;
    }
    fldLT_Ans.SetText(outcome.program);
}

void frmLatheThread::Command2_Click() {
    // The four lists keep their choices.
    for (forms::TextBox* box : {&fldLT_Major, &fldLT_xstart, &fldLT_Ans, &fldLT_tpu, &fldLT_zstart,
                                &fld_passes, &fldLT_zdist, &Field1222})
        box->SetText("");
}

void frmLatheThread::Command3_Click() {
    fldLT_Ans.SetText(StripBlockNumbers(fldLT_Ans.Text()));
}

FENROW_REGISTER_FORM(frmLatheThread);
