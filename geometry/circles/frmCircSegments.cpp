/*
 * Builds the Circle Segments window, whose four rows are relabelled from kTargets whenever the
 * Find list changes, and solves on Calculate. Exactly two of the four boxes must be filled, each
 * with a value above zero. The four raw texts and the list index go to SolveCircleSegment, which
 * either refuses or returns a value that is written after the target's result label, rounded to
 * gDecPlace places. The list order must match the order of kTargets, because the same index picks
 * both the row layout and the result label. The Image button opens the segment diagram window.
 */
#include "geometry/circles/frmCircSegments.h"

#include <array>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/circles/CircleSegments.h"
#include "geometry/circles/frmCircSegImage.h"

namespace {

const std::string kOnlyTwoFields = "Error, Only two data fields should be filled.";

// What the four rows take for each target, and the label of the result line.
struct TargetLayout {
    // The row captions go to lblArc, lblAng, lblRadius and lblHeight in that order. The box names
    // stay fixed, so txtArc may hold a height.
    const char* row1;
    const char* row2;
    const char* row3;
    const char* row4;
    const char* resultLabel;
};
// There is one row for each Find list entry, in the same order: chord, radius, height, arc, angle.
// Adding a list item needs a row here.
const std::array<TargetLayout, 5> kTargets = {{
    {"Arc Length", "Angle", "Radius", "Height", "Chord Length= "},
    {"Arc Length", "Angle", "Chord Length", "Height", "Size of Radius= "},
    {"Arc Length", "Angle", "Radius", "Chord Length", "Segment Height= "},
    {"Height", "Chord Length", "Radius", "Angle", "Length of Arc= "},
    {"Height", "Chord Length", "Radius", "Length of Arc", "Angle= "},
}};

// This rejects -1, which means nothing is chosen, and any index past the table.
bool IsTarget(int index) {
    return index >= 0 && index < static_cast<int>(kTargets.size());
}

}  // namespace

frmCircSegments::frmCircSegments() : Form("frmCircSegments") {
    SetCaption("Circle Segments");
    SetClientSize(4200, 3525);

    const std::array<forms::Label*, 4> captions = {&lblArc, &lblAng, &lblRadius, &lblHeight};
    const std::array<forms::TextBox*, 4> boxes = {&txtArc, &txtAng, &txtRadius, &txtHeight};
    const std::array<const char*, 4> designCaptions = {"Label1", "Label2", "Label3", "Label4"};
    // Rows are 420 apart from 300. For example, row 2 has its top at 1140, and its caption sits 30
    // lower at 1170 so it lines up with the box. The Label1 to Label4 captions stand until
    // popSeg_Click relabels the rows.
    for (int row = 0; row < 4; ++row) {
        const int top = 300 + row * 420;
        captions[row]->SetCaption(designCaptions[row]);
        captions[row]->SetAlignment(forms::Alignment::Right);
        captions[row]->Move(240, top + 30, 1320, 255);
        boxes[row]->Move(1680, top, 2280, 285);
    }

    Label1.SetCaption("Find-->");
    Label1.SetAlignment(forms::Alignment::Right);
    Label1.Move(240, 2010, 1320, 255);
    popSeg.SetStyle(forms::ComboStyle::DropDownList);
    for (const char* item : {"Chord Length", "Size of Radius", "Height of Segment", "Length of Arc", "Angle"})
        popSeg.AddItem(item);
    popSeg.Move(1680, 1980, 2280, 315);

    lblAnsSeg.SetAlignment(forms::Alignment::Center);
    lblAnsSeg.SetLocked(true);
    lblAnsSeg.Move(240, 2475, 3720, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 2940, 1095, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1552, 2940, 1095, 375);
    Command3.SetCaption("Image");
    Command3.Move(2865, 2940, 1095, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    popSeg.OnClick([this] { popSeg_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmCircSegments::Form_Load() {
    // The window opens with the chord length chosen as the target.
    popSeg.SetListIndex(kFindChordLength);
}

void frmCircSegments::popSeg_Click() {
    const int index = popSeg.ListIndex();
    // With no valid choice, the row captions are kept as they are.
    if (!IsTarget(index)) return;
    const TargetLayout& layout = kTargets[index];
    lblArc.SetCaption(layout.row1);
    lblAng.SetCaption(layout.row2);
    lblRadius.SetCaption(layout.row3);
    lblHeight.SetCaption(layout.row4);
}

void frmCircSegments::Command1_Click() {
    // The count is checked before the values, so too few or too many boxes is reported first.
    const int filled = FilledRowCount();
    if (filled < 2) return ShowProgramMessage(kFillTwoFieldsMessage);
    if (filled > 2) return ShowProgramMessage(kOnlyTwoFields);
    if (!AllFilledRowsPositive()) return ShowProgramMessage(kValuesAboveZeroMessage);

    lblAnsSeg.SetText(kCalculatingText);
    const int target = popSeg.ListIndex();
    if (!IsTarget(target)) return;
    // The solver gets the texts in fixed box order. Which measure each one holds depends on the
    // target's layout.
    const SegmentSolution solution =
        SolveCircleSegment(target, txtArc.Text(), txtAng.Text(), txtRadius.Text(), txtHeight.Text());
    // A refusal shows its own reason in the answer box instead of a value.
    if (solution.Refused()) return RefuseAnswer(lblAnsSeg, solution.refusal);
    lblAnsSeg.SetText(kTargets[target].resultLabel + RoundedText(solution.value, gDecPlace));
}

void frmCircSegments::Command2_Click() {
    // lblAnsSeg is a text box, so it is cleared along with the four inputs.
    for (forms::TextBox* box : {&txtArc, &txtAng, &txtRadius, &txtHeight, &lblAnsSeg}) box->SetText("");
}

void frmCircSegments::Command3_Click() {
    ShowForm(TheForm<frmCircSegImage>());
}

// Any non-empty text counts as filled, even one with only spaces.
int frmCircSegments::FilledRowCount() const {
    int filled = 0;
    for (const forms::TextBox* box : {&txtArc, &txtAng, &txtRadius, &txtHeight})
        if (!box->Text().empty()) ++filled;
    return filled;
}

// A filled text that does not start with a number reads as 0 and fails here too.
bool frmCircSegments::AllFilledRowsPositive() const {
    // Writing !(x > 0) also fails a value that is NaN, not only zero and negatives.
    for (const forms::TextBox* box : {&txtArc, &txtAng, &txtRadius, &txtHeight})
        if (!box->Text().empty() && !(ParseLeadingNumber(box->Text()) > 0)) return false;
    return true;
}

FENROW_REGISTER_FORM(frmCircSegments);
