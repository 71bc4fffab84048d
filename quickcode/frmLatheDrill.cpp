/*
 * Reads the lathe-drilling boxes, corrects and checks them in a fixed order, then has
 * LatheDrillProgram write the chosen drill cycle into the answer box. CheckInputs stops at the
 * first fault with a message in the answer box. CheckLatheDrillProgram then checks the values
 * against each other, and FaultMessage turns its fault into text. While the program is being
 * written the window keeps handling events, so the drilling_ flag makes every button wait, and a
 * window closed in the meantime gets nothing written. The percent-peck boxes are shown only while
 * that drill type is chosen.
 */
#include "quickcode/frmLatheDrill.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "quickcode/BlockNumbers.h"
#include "quickcode/LatheDrilling.h"
#include "quickcode/ProgramMessages.h"
#include "quickcode/ProgramText.h"
#include "quickcode/ProgramWindowLayout.h"

namespace {

const std::string kInvalidChipClear = "Invalid data in Chip Clear Start field";
const std::string kZeroRPlane = "Error, R Plane cannot have a zero value.";
const std::string kZeroDepth = "Error, Z depth cannot have a zero value.";
const std::string kZeroPeck = "Error, peck cannot have a zero value.";
const std::string kZeroFeed = "Error, feedrate should not have a zero value.";
const std::string kZeroChipClear = "Error, Chip Clear cannot have a zero value.";
const std::string kZeroMinPeck = "Error, Minimum peck value must be greater than zero.";
const std::string kPercentTooSmall = "Error, Percent peck value must be 50% or greater.";
const std::string kMinAboveQ = "Error, Minimum peck cannot be greater than Q Peck.";
const std::string kSmallMinPeck = "Minimum peck value is less than .03, is this correct?";
const std::string kVerification = "Verification";
const std::string kTooManyPecks = "Error, Too many pecks for one program.";

constexpr int kYesNo = 52;
constexpr int kNo = 7;
constexpr double kSmallestUsualPeck = 0.03;
constexpr double kLeastPercent = 50;

double Value(const forms::TextBox& box) {
    return ParseLeadingNumber(box.Text());
}

// A value the program would write as zero drives nothing (a feed of F0.0, pecks of Z0.0): it counts as
// zero.
bool ReadsAsZero(const forms::TextBox& box) {
    return WrittenAsZero(Value(box), kLatheDigits);
}

// The message for what keeps the program from being written, or the empty text. A retract that lands
// on the bottom it backs off from has no chip clearance; a bottom written at the face has no depth.
std::string FaultMessage(LatheDrillFault fault) {
    switch (fault) {
        case LatheDrillFault::kNone:
            return "";
        case LatheDrillFault::kTooManyPecks:
            return kTooManyPecks;
        case LatheDrillFault::kClearanceOnBottom:
            return kZeroChipClear;
        case LatheDrillFault::kBottomAtFace:
            return kZeroDepth;
        case LatheDrillFault::kNoSolution:
            break;
    }
    // A fault outside the listed cases gets the same no-solution message as kNoSolution.
    return kNoSolutionMessage;
}

}  // namespace

frmLatheDrill::frmLatheDrill() : Form("frmLatheDrill") {
    SetCaption("Lathe Drilling");
    SetClientSize(5160, 6300);

    PlaceCaptionedBoxes({{Label2(0), fldx_start, "X Start", kLeftColumn, 0},
                         {Label2(1), fldz_start, "Z Start", kLeftColumn, 1},
                         {Label2(2), fldz_depth, "Z Depth", kLeftColumn, 2},
                         {Label1(3), fld_chipclearance, "Chip Clear", kLeftColumn, 3},
                         {Label1(0), fldq_peck, "Q Peck", kRightColumn, 0},
                         {Label1(1), fldr_plane, "R Plane", kRightColumn, 1},
                         {Label1(2), fld_feedrate, "Feedrate", kRightColumn, 2},
                         {Label1189, fldPer_peck, "% Peck", kLeftColumn, 4},
                         {Label1186, fldMinPeck, "Min. Peck", kRightColumn, 4}});
    // The position of each entry is the list index that Command1_Click casts to DrillType and that
    // CheckInputs compares with kChipBreak, kDeepHole and kPercentPeck.
    popDrillType.AddItem("Chip Break");
    popDrillType.AddItem("Deep Hole");
    popDrillType.AddItem("% Peck D.H.");
    popDrillType.Move(3360, RowTop(3), 1620, 315);

    fld_lathe_drill_ans.SetMultiLine(true, forms::ScrollBars::Vertical);
    fld_lathe_drill_ans.Move(180, RowTop(5) + 60, 4800, 3180);

    Command2.SetCaption("Clear All");
    Command2.Move(300, 5760, 1335, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(1912, 5760, 1335, 375);
    Command3.SetCaption("Strip \"N\"");
    Command3.Move(3525, 5760, 1335, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    popDrillType.OnClick([this] { popDrillType_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmLatheDrill::Form_Load() {
    // The window opens on chip break, so the percent-peck boxes start hidden.
    popDrillType.SetListIndex(kChipBreak);
    ShowPercentPeck(false);
    fld_lathe_drill_ans.SetText("");
}

void frmLatheDrill::ShowPercentPeck(bool shown) {
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&fldMinPeck, &fldPer_peck, &Label1189, &Label1186})
        control->SetVisible(shown);
}

void frmLatheDrill::popDrillType_Click() {
    if (popDrillType.ListIndex() == kPercentPeck) {
        ShowPercentPeck(true);
        fldPer_peck.SetFocus();
        return;
    }
    ShowPercentPeck(false);
    // Leaving percent peck empties both of its boxes, so the hidden boxes hold no leftover value.
    fldMinPeck.SetText("");
    fldPer_peck.SetText("");
}

bool frmLatheDrill::Refuse(const std::string& message) {
    // Returns false so that every check can end with return Refuse(...).
    RefuseAnswer(fld_lathe_drill_ans, message);
    return false;
}

// The checks in the shop's order; corrections written into the boxes stay when a later check refuses.
bool frmLatheDrill::CheckInputs() {
    if (IsNumericInput(fldx_start.Text()) != 1) return Refuse(kInvalidXStart);
    if (IsNumericInput(fld_chipclearance.Text()) != 1) return Refuse(kInvalidChipClear);
    if (IsNumericInput(fldz_start.Text()) != 1) return Refuse(kInvalidZStart);
    // Empty positions and an empty chip clearance become 0; a chip clearance filled in this way is
    // then refused as zero further down.
    for (forms::TextBox* box : {&fldx_start, &fld_chipclearance, &fldz_start})
        if (box->Text().empty()) box->SetText("0");
    bool beyondTheRange = false;
    for (forms::TextBox* box : {&fldq_peck, &fld_feedrate, &fldMinPeck, &fldz_depth, &fldPer_peck,
                                &fld_chipclearance, &fldr_plane}) {
        // Once one box is found out of range, the rest are not tested, but every box still gets
        // PositiveText, and that correction stays even when the range check refuses.
        beyondTheRange = beyondTheRange || TurnsBeyondTheRange(box->Text());
        box->SetText(PositiveText(box->Text()));
    }
    if (beyondTheRange) return Refuse(kNoSolutionMessage);

    if (ReadsAsZero(fldr_plane)) return Refuse(kZeroRPlane);
    if (ReadsAsZero(fldz_depth)) return Refuse(kZeroDepth);
    if (ReadsAsZero(fldq_peck)) return Refuse(kZeroPeck);
    if (ReadsAsZero(fld_feedrate)) return Refuse(kZeroFeed);
    // Every retract would come back onto the bottom of the last peck.
    if (ReadsAsZero(fld_chipclearance)) return Refuse(kZeroChipClear);

    const int type = popDrillType.ListIndex();
    // A list index that is none of the three, such as -1 when nothing is chosen, is refused.
    if (type != kChipBreak && type != kDeepHole && type != kPercentPeck) return Refuse(kChooseEntryMessage);
    if (type == kPercentPeck) {
        if (ReadsAsZero(fldMinPeck)) return Refuse(kZeroMinPeck);
        if (Value(fldPer_peck) < kLeastPercent) return Refuse(kPercentTooSmall);
        // A minimum peck equal to the Q peck passes; only a Q peck smaller than the minimum is
        // refused.
        if (Value(fldq_peck) < Value(fldMinPeck)) return Refuse(kMinAboveQ);
        // A minimum under 0.03 asks first; answering kNo clears the answer box and stops without a
        // message, and any other answer goes on.
        if (Value(fldMinPeck) < kSmallestUsualPeck &&
            ShowMessageBox(kSmallMinPeck, kYesNo, kVerification) == kNo) {
            fld_lathe_drill_ans.SetText("");
            return false;
        }
    }
    return true;
}

void frmLatheDrill::Command1_Click() {
    if (drilling_) return;
    // The calculating text goes up first, so any refusal replaces it in the same box.
    fld_lathe_drill_ans.SetText(kCalculatingText);
    if (!CheckInputs()) return;

    // X start and feedrate go in as typed text, the rest as parsed numbers.
    const LatheDrillInput input{fldx_start.Text(), Value(fldz_start),        Value(fldq_peck),
                                Value(fldz_depth), Value(fld_chipclearance), fld_feedrate.Text(),
                                Value(fldr_plane), Value(fldPer_peck),       Value(fldMinPeck)};
    const auto type = static_cast<DrillType>(popDrillType.ListIndex());
    if (const std::string fault = FaultMessage(CheckLatheDrillProgram(input, type)); !fault.empty()) {
        Refuse(fault);
        return;
    }
    // Set before writing starts because the callback below lets clicks run; each button checks
    // this flag and does nothing while it is set.
    drilling_ = true;
    const std::optional<std::string> program = LatheDrillProgram(input, type, [this] {
        ProcessPendingEvents();
        return forms::IsLoaded(this);  // closed meanwhile: stop, write nothing
    });
    // Cleared whether or not a program came back.
    drilling_ = false;
    if (program) fld_lathe_drill_ans.SetText(*program);
}

void frmLatheDrill::Command2_Click() {
    // The drill type and the visibility of the percent-peck boxes are kept.
    if (drilling_) return;
    for (forms::TextBox* box : {&fldq_peck, &fldr_plane, &fldz_depth, &fldx_start, &fldz_start, &fld_feedrate,
                                &fld_chipclearance, &fld_lathe_drill_ans, &fldMinPeck, &fldPer_peck})
        box->SetText("");
}

void frmLatheDrill::Command3_Click() {
    if (drilling_) return;
    fld_lathe_drill_ans.SetText(StripBlockNumbers(fld_lathe_drill_ans.Text()));
}

FENROW_REGISTER_FORM(frmLatheDrill);
