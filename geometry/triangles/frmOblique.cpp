/*
 * A dialog that solves an oblique triangle from three typed parts, with three side boxes, three
 * angle boxes, a check box for angles typed in DMS, and Calculate, Clear All and Done buttons over
 * a labelled diagram. Calculate swaps the inputs for a read-only answer box and checks the texts.
 * It then turns angles into decimal degrees and hands all six values to SolveOblique. It writes
 * either the refusal or the answer built from the solved values. The solver's shared Obl2Failed
 * and Obl2Text are reset around each calculation, and the answer view's own Done button brings the
 * inputs back.
 */
#include "geometry/triangles/frmOblique.h"

#include <initializer_list>

#include "common/AngleText.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/triangles/ObliqueTriangles.h"

namespace {

const std::string kThreeAngles = "Error, Three angles cannot be entered.";
const std::string kCalculatingTwo = "Calculating two solutions...";

std::string DMS(double x) {
    return DDtoDMS(NumberToText(x));
}

// Sides at 4 places, angles at 6, the area at the user's places; an empty line, then the second
// triangle's block when there is one.
std::string ObliqueAnswer(double a, double b, double c, double A, double B, double C, double area) {
    // Obl2Text must be read here, before cmdOblCalc_Click empties it after the calculation;
    // TriangleCircles adds nothing when the sides form no triangle.
    return "Side a= " + RoundedText(a, 4) + kNewLine +           //
           "Side b= " + RoundedText(b, 4) + kNewLine +           //
           "Side c= " + RoundedText(c, 4) + kNewLine +           //
           "Angle A DD= " + RoundedText(A, 6) + kNewLine +       //
           "Angle A DMS= " + DMS(A) + kNewLine +                 //
           "Angle B DD= " + RoundedText(B, 6) + kNewLine +       //
           "Angle B DMS= " + DMS(B) + kNewLine +                 //
           "Angle C DD= " + RoundedText(C, 6) + kNewLine +       //
           "Angle C DMS= " + DMS(C) + kNewLine +                 //
           "Area= " + RoundedText(area, gDecPlace) + kNewLine +  //
           TriangleCircles(a, b, c, 4) + kNewLine + kNewLine + Obl2Text;
}

}  // namespace

// Line1 to Line3 are control arrays with indexes 0 and 1: index 1 draws the dialog's border and
// index 0 the triangle. Line4 is a single border line.
frmOblique::frmOblique()
    : Form("frmOblique"),
      Line1(*this, "Line1", {0, 1}),
      Line2(*this, "Line2", {0, 1}),
      Line3(*this, "Line3", {0, 1}),
      Line4(*this, "Line4"),
      Label6(*this, "Label6"),
      Label7(*this, "Label7"),
      Label8(*this, "Label8"),
      Label3(*this, "Label3"),
      Label4(*this, "Label4"),
      Label5(*this, "Label5"),
      chkDMSObl(*this, "chkDMSObl"),
      cmdOblDone(*this, "cmdOblDone"),
      lblOblSides(*this, "lblOblSides"),
      lblOblAngles(*this, "lblOblAngles"),
      lbla(*this, "lbla"),
      txtO_Side_a(*this, "txtO_Side_a"),
      lblb(*this, "lblb"),
      txtO_Side_b(*this, "txtO_Side_b"),
      lblc(*this, "lblc"),
      txtO_Side_c(*this, "txtO_Side_c"),
      lblAAng(*this, "lblAAng"),
      txtO_Angle_A(*this, "txtO_Angle_A"),
      lblBAng(*this, "lblBAng"),
      txtO_Angle_B(*this, "txtO_Angle_B"),
      lblCAng(*this, "lblCAng"),
      txtO_Angle_C(*this, "txtO_Angle_C"),
      txtOblAns(*this, "txtOblAns"),
      cmdOblClear(*this, "cmdOblClear"),
      cmdOblCalc(*this, "cmdOblCalc"),
      cmdODone(*this, "cmdODone") {
    SetCaption("Oblique Triangle Trigonometry");
    SetClientSize(4410, 4830);
    SetBorderStyle(forms::BorderStyle::FixedDialog);
    SetStartUpPosition(forms::StartPosition::CenterScreen);
    SetShowInTaskbar(false);
    PlaceFrameAndDiagram();
    PlaceInputs();
    SetTabOrder();

    // Two buttons read Done: cmdOblDone leaves the answer view, cmdODone closes the window.
    cmdOblDone.OnClick([this] { cmdOblDone_Click(); });
    cmdOblClear.OnClick([this] { cmdOblClear_Click(); });
    cmdOblCalc.OnClick([this] { cmdOblCalc_Click(); });
    cmdODone.OnClick([this] { cmdODone_Click(); });
}

// Vertex A at the top, C at the bottom left, B at the bottom right: side a is the base, b the left
// side, c the right side.
void frmOblique::PlaceFrameAndDiagram() {
    // The border runs around the client area, with the highlight colour on the top and left edges
    // and the button shadow on the bottom and right.
    Line1(1).SetPoints(45, 45, 4365, 45);
    Line2(1).SetPoints(45, 45, 45, 4770);
    Line3(1).SetPoints(45, 4770, 4365, 4770);
    Line4.SetPoints(4365, 45, 4365, 4770);
    Line1(1).SetBorderColor(forms::k3DHighlightColor);
    Line2(1).SetBorderColor(forms::k3DHighlightColor);
    Line3(1).SetBorderColor(forms::kButtonShadowColor);
    Line4.SetBorderColor(forms::kButtonShadowColor);

    // Line1(0) is side b from C to A, Line2(0) is side c from A to B, and Line3(0) is the base a.
    Line1(0).SetPoints(630, 1755, 1575, 135);
    Line2(0).SetPoints(1575, 135, 3825, 1755);
    Line3(0).SetPoints(630, 1755, 3825, 1755);
    for (forms::Line* side : {&Line1(0), &Line2(0), &Line3(0)}) side->SetBorderWidth(2);

    const struct {
        forms::Label& label;
        const char* letter;
        int left, top;
    } letters[] = {
        {Label6, "A", 1575, 405},  {Label7, "C", 990, 1395}, {Label8, "B", 2970, 1395},
        {Label3, "a", 1890, 1890}, {Label4, "b", 900, 630},  {Label5, "c", 2610, 540},
    };
    // Every letter label gets the same 195 by 255 size; only its caption and position differ.
    for (const auto& letter : letters) {
        letter.label.SetCaption(letter.letter);
        letter.label.Move(letter.left, letter.top, 195, 255);
    }
}

void frmOblique::PlaceInputs() {
    chkDMSObl.SetCaption("Entering DMS");
    chkDMSObl.Move(2745, 135, 1410, 285);
    cmdOblDone.SetCaption("Done");
    cmdOblDone.Move(3375, 360, 870, 330);
    cmdOblDone.SetVisible(false);

    lblOblSides.SetCaption("Sides");
    lblOblSides.Move(840, 2025, 615, 255);
    lblOblAngles.SetCaption("Angles");
    lblOblAngles.Move(2955, 2025, 615, 255);

    // Each row's letter label sits a little lower than its box. Sides fill the left column and
    // angles the right, pairing a with A, b with B and c with C row by row.
    const int rowTops[] = {2430, 2985, 3555};
    const int letterTops[] = {2520, 3105, 3645};
    const struct {
        forms::Label& letter;
        forms::TextBox& box;
        const char* caption;
        int letterLeft, boxLeft, row;
    } boxes[] = {
        {lbla, txtO_Side_a, "a", 180, 390, 0},       {lblb, txtO_Side_b, "b", 180, 390, 1},
        {lblc, txtO_Side_c, "c", 180, 390, 2},       {lblAAng, txtO_Angle_A, "A", 2295, 2505, 0},
        {lblBAng, txtO_Angle_B, "B", 2295, 2505, 1}, {lblCAng, txtO_Angle_C, "C", 2295, 2505, 2},
    };
    for (const auto& row : boxes) {
        row.letter.SetCaption(row.caption);
        row.letter.Move(row.letterLeft, letterTops[row.row], 195, 255);
        row.box.Move(row.boxLeft, rowTops[row.row], 1500, 330);
    }

    // The answer box covers the rows of boxes and their labels, so it is shown only while those
    // are hidden.
    txtOblAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtOblAns.SetLocked(true);
    txtOblAns.Move(120, 2295, 4155, 1815);
    txtOblAns.SetVisible(false);

    cmdOblClear.SetCaption("Clear All");
    cmdOblClear.Move(218, 4275, 1095, 375);
    cmdOblCalc.SetCaption("Calculate");
    cmdOblCalc.Move(1658, 4275, 1095, 375);
    cmdODone.SetCaption("Done");
    cmdODone.Move(3098, 4275, 1095, 375);
}

void frmOblique::SetTabOrder() {
    // The boxes come first in the order a, b, c, A, B, C, then the buttons, with the controls of
    // the answer view last.
    int tabIndex = 0;
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &txtO_Side_a, &txtO_Side_b, &txtO_Side_c, &txtO_Angle_A, &txtO_Angle_B, &txtO_Angle_C,
             &cmdOblClear, &cmdOblCalc, &cmdODone, &cmdOblDone, &chkDMSObl, &txtOblAns})
        control->SetTabIndex(tabIndex++);
}

void frmOblique::ShowResultView() {
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &cmdODone, &txtO_Side_a, &txtO_Side_b, &txtO_Side_c, &txtO_Angle_A, &txtO_Angle_B, &txtO_Angle_C,
             &chkDMSObl, &lblOblAngles, &lblOblSides, &lbla, &lblb, &lblc, &lblAAng, &lblBAng, &lblCAng,
             &cmdOblCalc, &cmdOblClear})
        control->SetVisible(false);
    // The answer box shows kCalculatingText until Calculate writes into it.
    txtOblAns.SetText(kCalculatingText);
    txtOblAns.SetVisible(true);
    cmdOblDone.SetVisible(true);
}

// The answer text stays, hidden.
void frmOblique::ShowInputView() {
    txtOblAns.SetVisible(false);
    cmdOblDone.SetVisible(false);
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &cmdODone, &txtO_Side_a, &txtO_Side_b, &txtO_Side_c, &txtO_Angle_A, &txtO_Angle_B, &txtO_Angle_C,
             &chkDMSObl, &lblOblAngles, &lblOblSides, &lbla, &lblb, &lblc, &lblAAng, &lblBAng, &lblCAng,
             &cmdOblCalc, &cmdOblClear})
        control->SetVisible(true);
}

void frmOblique::cmdOblDone_Click() {
    ShowInputView();
    txtOblAns.SetText("");
}

void frmOblique::cmdOblClear_Click() {
    // The answer box is emptied too, though it is hidden whenever this button can be pressed.
    for (forms::TextBox* box :
         {&txtO_Side_a, &txtO_Side_b, &txtO_Side_c, &txtO_Angle_A, &txtO_Angle_B, &txtO_Angle_C, &txtOblAns})
        box->SetText("");
}

void frmOblique::cmdOblCalc_Click() {
    ShowResultView();
    // SolveOblique refuses any triangle while Obl2Failed is nonzero, so a fault left over from an
    // earlier second triangle would otherwise refuse a case that has no ambiguity check.
    Obl2Failed = 0;
    Calculate();
    // It is cleared afterwards as well, and Obl2Text is emptied, because ObliqueAnswer appends
    // Obl2Text and a block left from this run would show under the next answer.
    Obl2Failed = 0;
    Obl2Text = "";
}

void frmOblique::cmdODone_Click() {
    UnloadForm(*this);
}

// Exactly three boxes hold text, each a number greater than zero, not all three of them angles. An
// angle typed in dd.mmss must still be greater than zero in decimal degrees.
std::string frmOblique::RefusalOfTexts() const {
    const std::string &a = txtO_Side_a.Text(), &b = txtO_Side_b.Text(), &c = txtO_Side_c.Text();
    const std::string &A = txtO_Angle_A.Text(), &B = txtO_Angle_B.Text(), &C = txtO_Angle_C.Text();
    // Both counts must be 3. For 3, 4, 5 with a blank typed in a fourth box, three read as
    // positive but four are not empty. For 3, 4 and a text that reads as 0, only two are positive.
    if (CountPositiveSix(a, b, c, A, B, C) != 3) return kFillThreeAboveZeroMessage;
    if (CountNonEmptySix(a, b, c, A, B, C) != 3) return kFillThreeAboveZeroMessage;
    // With exactly three boxes filled, three angles would leave no side to fix the size.
    if (!A.empty() && !B.empty() && !C.empty()) return kThreeAngles;
    for (const forms::TextBox* box : {&txtO_Angle_A, &txtO_Angle_B, &txtO_Angle_C})
        if (!box->Text().empty() && AngleOf(*box) <= 0) return kFillThreeAboveZeroMessage;
    return "";
}

// Decimal degrees of an angle box; 0 for an empty box.
double frmOblique::AngleOf(const forms::TextBox& box) const {
    return ParseLeadingNumber(chkDMSObl.Value() == 1 ? DMStoDD(box.Text()) : box.Text());
}

void frmOblique::Calculate() {
    if (const std::string refusal = RefusalOfTexts(); !refusal.empty()) {
        RefuseAnswer(txtOblAns, refusal);
        ShowInputView();
        return;
    }
    // Sides are read as typed; only angles go through the DMS conversion.
    double a = ParseLeadingNumber(txtO_Side_a.Text());
    double b = ParseLeadingNumber(txtO_Side_b.Text());
    double c = ParseLeadingNumber(txtO_Side_c.Text());
    double A = AngleOf(txtO_Angle_A);
    double B = AngleOf(txtO_Angle_B);
    double C = AngleOf(txtO_Angle_C);
    // SolveOblique overwrites the six values with the solved triangle, which the answer below
    // shows.
    const ObliqueOutcome outcome = SolveOblique(a, b, c, A, B, C);
    // The notice comes first; the answer box says what is being worked out once it is closed.
    if (outcome.twoSolutions) {
        ShowProgramMessage(kOblTwoSolutions);
        txtOblAns.SetText(kCalculatingTwo);
    }
    // A refusal returns to the inputs with the typed texts untouched.
    if (!outcome.refusal.empty()) {
        RefuseAnswer(txtOblAns, outcome.refusal);
        ShowInputView();
        return;
    }
    txtOblAns.SetText(ObliqueAnswer(a, b, c, A, B, C, outcome.area));
}

FENROW_REGISTER_FORM(frmOblique);
