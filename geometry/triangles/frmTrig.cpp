/*
 * Right-triangle calculator window. The chosen popSides entry decides which symbols label the two
 * boxes and which solver runs. Calculate refuses bad input with a message. Otherwise it passes the
 * typed texts to one RightTri solver, builds the answer from the RtSide and RtAngle values, and
 * swaps the inputs for field2747 and Command3. Command3 returns to the input view with the answer
 * box emptied.
 */
#include "geometry/triangles/frmTrig.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "common/AngleText.h"
#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/triangles/RightTriangles.h"

namespace {

// Refusal texts that RefusalOfInputs returns; they are shown exactly as written.
const std::string kSideANotAboveB = "Error, Side a cannot be less than or equal to Side b.";
const std::string kSideANotAboveC = "Error, Side a cannot be less than or equal to Side c.";
const std::string kAngleTooLarge = "Error, Angle equal  or greater than 90 degrees";
const std::string kSelectPair = "Error, Please select the two given values.";

// The entries of popSides, in list order; the first symbol's value is typed in txtSideOne.
struct GivenPair {
    const char* entry;
    const char* symbolOne;
    const char* symbolTwo;
};
// The order matters. An entry's index is its popSides list index and its case in
// SolveSelectedPair. The three side pairs come first, and the angle pairs start at index 3, which
// IsAnglePair relies on.
constexpr GivenPair kPairs[] = {
    {"side a & side b", "a", "b"},  {"side b & side c", "b", "c"},  {"side c & side a", "c", "a"},
    {"Angle B & side a", "B", "a"}, {"Angle B & side b", "B", "b"}, {"Angle B & side c", "B", "c"},
    {"Angle C & side a", "C", "a"}, {"Angle C & side b", "C", "b"}, {"Angle C & side c", "C", "c"},
};
constexpr int kSidesAB = 0;
constexpr int kSidesBC = 1;
constexpr int kSidesCA = 2;
constexpr int kFirstAnglePair = 3;

// Indices 3 to 8 put an angle in the first box; the index -1 of no selection is no angle pair.
bool IsAnglePair(int pair) {
    return pair >= kFirstAnglePair;
}

double RoundSide(double x) {
    return RoundHalfEven(x, gDecPlace);
}

// The answer from the module values, or nothing when a value is no finite number (a side that left
// the double range for an extreme input).
std::optional<std::string> RightTriangleAnswer() {
    // b and c are the legs and a is the hypotenuse. The 3, 4, 5 triangle gives perimeter 12 (left
    // unrounded), area 4 * 3 / 2 = 6, inscribed diameter 4 + 3 - 5 = 2 and circumscribed diameter
    // 5, the hypotenuse itself.
    const double perimeter = (RtSideC + RtSideB) + RtSideA;
    const double area = RoundSide(RtSideC * RtSideB / 2);
    const double inscribed = RoundSide((RtSideC + RtSideB) - RtSideA);
    // The derived values are tested too, since a sum or product of finite sides can still
    // overflow.
    for (double value : {RtSideA, RtSideB, RtSideC, RtAngleB, RtAngleC, perimeter, area, inscribed})
        if (!std::isfinite(value)) return std::nullopt;
    const std::string diameter = CharFromCode(216);
    return "side a= " + NumberToText(RtSideA) + kNewLine +                              //
           "side b= " + NumberToText(RtSideB) + kNewLine +                              //
           "side c= " + NumberToText(RtSideC) + kNewLine +                              //
           "Angle B= " + DDtoDMS(NumberToText(RtAngleB)) + kNewLine +                   //
           "Angle C= " + DDtoDMS(NumberToText(RtAngleC)) + kNewLine +                   //
           "Angle B= " + NumberToText(RtAngleB) + " Dec. Deg." + kNewLine +             //
           "Angle C= " + NumberToText(RtAngleC) + " Dec. Deg." + kNewLine +             //
           "Perimeter= " + NumberToText(perimeter) + kNewLine +                         //
           "Area= " + NumberToText(area) + kNewLine +                                   //
           "Inscribed Circle" + diameter + "= " + NumberToText(inscribed) + kNewLine +  //
           "Circumscribed Circle" + diameter + "= " + NumberToText(RtSideA);
}

}  // namespace

frmTrig::frmTrig()
    : Form("frmTrig"),
      Line1(*this, "Line1"),
      Line2(*this, "Line2"),
      Line3(*this, "Line3"),
      Line4(*this, "Line4"),
      Line5(*this, "Line5"),
      Label5(*this, "Label5"),
      Label6(*this, "Label6"),
      Label7(*this, "Label7"),
      Label8(*this, "Label8"),
      Label9(*this, "Label9"),
      popSides(*this, "popSides"),
      lblSideOne(*this, "lblSideOne"),
      txtSideOne(*this, "txtSideOne"),
      lblSideTwo(*this, "lblSideTwo"),
      txtSideTwo(*this, "txtSideTwo"),
      chkDMS(*this, "chkDMS"),
      Command1(*this, "Command1"),
      Command2(*this, "Command2"),
      Command4(*this, "Command4"),
      field2747(*this, "field2747"),
      Command3(*this, "Command3") {
    SetCaption("Right Triangle Trigonometry");
    SetClientSize(5520, 5535);
    SetBorderStyle(forms::BorderStyle::FixedDialog);
    SetStartUpPosition(forms::StartPosition::CenterScreen);
    PlaceDrawing();
    PlaceInputs();

    popSides.OnClick([this] { popSides_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

// Vertex C at the top left, the right angle A at the bottom left, vertex B at the bottom right.
void frmTrig::PlaceDrawing() {
    // Line1 is side b up the left, Line2 is side c along the bottom and Line3 is the hypotenuse.
    // Line4 and Line5 draw a 240-unit square mark inside the corner at (900, 2040).
    Line1.SetPoints(900, 360, 900, 2040);
    Line2.SetPoints(900, 2040, 4320, 2040);
    Line3.SetPoints(900, 360, 4320, 2040);
    Line4.SetPoints(900, 1800, 1140, 1800);
    Line5.SetPoints(1140, 1800, 1140, 2040);
    for (forms::Line* side : {&Line1, &Line2, &Line3}) side->SetBorderWidth(2);

    Label5.SetCaption("Angle C");
    Label5.Move(1080, 120, 855, 255);
    Label6.SetCaption("side b");
    Label6.Move(180, 1080, 675, 255);
    Label7.SetCaption("side c");
    Label7.Move(2280, 2130, 675, 255);
    Label8.SetCaption("Angle B");
    Label8.Move(4425, 1905, 855, 255);
    Label9.SetCaption("side a (hypotenuse)");
    Label9.Move(2760, 870, 1695, 255);
}

void frmTrig::PlaceInputs() {
    popSides.SetStyle(forms::ComboStyle::DropDownCombo);
    // The list is filled straight from kPairs, so a list index is a kPairs index.
    for (const GivenPair& pair : kPairs) popSides.AddItem(pair.entry);
    popSides.Move(720, 2640, 2535, 315);
    chkDMS.SetCaption("Entering DMS");
    chkDMS.Move(3480, 2655, 1500, 285);

    lblSideOne.SetCaption("a");
    lblSideOne.SetAlignment(forms::Alignment::Right);
    lblSideOne.Move(360, 3285, 300, 255);
    txtSideOne.Move(720, 3240, 1500, 330);
    lblSideTwo.SetCaption("b");
    lblSideTwo.SetAlignment(forms::Alignment::Right);
    lblSideTwo.Move(360, 3885, 300, 255);
    txtSideTwo.Move(720, 3840, 1500, 330);

    // The answer box spans from the list row to just above the buttons (2430 to 4860), covering
    // the inputs it replaces, and starts hidden.
    field2747.SetMultiLine(true, forms::ScrollBars::Vertical);
    field2747.Move(720, 2430, 4440, 2430);
    field2747.SetVisible(false);

    Command1.SetCaption("Calculate");
    Command1.Move(360, 4980, 1455, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(2025, 4980, 1455, 375);
    Command4.SetCaption("Done");
    Command4.Move(3705, 4980, 1455, 375);
    // Command3 sits on Command4's spot; each view shows only one of the two.
    Command3.SetCaption("Done");
    Command3.Move(3705, 4980, 1455, 375);
    Command3.SetVisible(false);
}

void frmTrig::Form_Load() {
    popSides.SetListIndex(0);
}

void frmTrig::popSides_Click() {
    const int pair = popSides.ListIndex();
    // With no entry chosen (-1), the labels keep their captions and kPairs is not indexed.
    if (pair < 0) return;
    lblSideOne.SetCaption(kPairs[pair].symbolOne);
    lblSideTwo.SetCaption(kPairs[pair].symbolTwo);
}

// Calculate: refuse what cannot be solved, solve the selected pair and show the answer.
void frmTrig::Command1_Click() {
    const std::string refusal = RefusalOfInputs();
    if (!refusal.empty()) {
        ShowProgramMessage(refusal);
        return;
    }
    // Only the first box of an angle pair holds an angle, so only that box is converted from
    // dd.mmss.
    const bool convertAngle = IsAnglePair(popSides.ListIndex()) && chkDMS.Value() == 1;
    // RightTriangleAnswer reads RtSideA to RtAngleC right after this call, so the solve must come
    // first.
    SolveSelectedPair(convertAngle ? DMStoDD(txtSideOne.Text()) : txtSideOne.Text());
    const std::optional<std::string> answer = RightTriangleAnswer();
    // A value outside the double range ends in RefuseNoSolution with the answer box instead of the
    // result view.
    if (!answer) return RefuseNoSolution(field2747);
    ShowResultView(*answer);
}

// The checks in their order. An angle typed in dd.mmss is checked as typed and again as the decimal
// degrees it stands for: 89.6 is 90 degrees, 0.00001 is none.
std::string frmTrig::RefusalOfInputs() const {
    const int pair = popSides.ListIndex();
    const double one = ParseLeadingNumber(txtSideOne.Text());
    const double two = ParseLeadingNumber(txtSideTwo.Text());
    // A zero or negative value in either box is refused first, whatever pair is chosen.
    if (one <= 0 || two <= 0) return kValuesAboveZeroNoStopMessage;
    // Side a is the hypotenuse and must exceed a leg: with a & b chosen, a = 3 and b = 5 is
    // refused.
    if (pair == kSidesAB && AtMost(one, two)) return kSideANotAboveB;
    // For c & a the first box is c, so c must stay below a.
    if (pair == kSidesCA && AtLeast(one, two)) return kSideANotAboveC;
    if (IsAnglePair(pair)) {
        // As typed, the angle is first read as plain decimal degrees; a right triangle's other
        // angles must stay below 90.
        if (AtLeast(one, 90)) return kAngleTooLarge;
        if (chkDMS.Value() == 1) {
            // The converted degrees go through the same two tests, because a dd.mmss text can pass
            // as typed and fail once converted.
            const double degrees = ParseLeadingNumber(DMStoDD(txtSideOne.Text()));
            if (degrees <= 0) return kValuesAboveZeroNoStopMessage;
            if (AtLeast(degrees, 90)) return kAngleTooLarge;
        }
    }
    // No selection is refused only after the value checks, since with index -1 none of the pair
    // tests apply.
    if (pair < 0) return kSelectPair;
    return "";
}

void frmTrig::SolveSelectedPair(const std::string& angleText) {
    const std::string& one = txtSideOne.Text();
    const std::string& two = txtSideTwo.Text();
    // Pairs 1 and 2 pass the second box first, so those solvers get (c, b) and (a, c). The angle
    // pairs pass the angle text, then the side. Index -1 matches no case.
    switch (popSides.ListIndex()) {
        case kSidesAB:
            RightTriSidesAB(one, two);
            break;
        case kSidesBC:
            RightTriSidesBC(two, one);
            break;
        case kSidesCA:
            RightTriSidesAC(two, one);
            break;
        case 3:
            RightTriAngleBSideA(angleText, two);
            break;
        case 4:
            RightTriAngleBSideB(angleText, two);
            break;
        case 5:
            RightTriAngleBSideC(angleText, two);
            break;
        case 6:
            RightTriAngleCSideA(angleText, two);
            break;
        case 7:
            RightTriAngleCSideB(angleText, two);
            break;
        case 8:
            RightTriAngleCSideC(angleText, two);
            break;
    }
}

void frmTrig::Command2_Click() {
    // Only the typed values are cleared; the chosen pair and the DMS box keep their state.
    txtSideOne.SetText("");
    txtSideTwo.SetText("");
}

void frmTrig::Command4_Click() {
    UnloadForm(*this);
}

void frmTrig::Command3_Click() {
    ShowInputView();
}

void frmTrig::ShowInputView() {
    // The labels, the drawing and the symbol captions are not in this list, so they stay visible
    // in both views.
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &txtSideOne, &txtSideTwo, &popSides, &Command1, &Command2, &Command4, &chkDMS})
        control->SetVisible(true);
    field2747.SetText("");
    field2747.SetVisible(false);
    Command3.SetVisible(false);
}

void frmTrig::ShowResultView(const std::string& answer) {
    // The same seven controls that ShowInputView shows are hidden here, and the answer box takes
    // their place.
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &txtSideOne, &txtSideTwo, &popSides, &Command1, &Command2, &Command4, &chkDMS})
        control->SetVisible(false);
    field2747.SetText(answer);
    field2747.SetVisible(true);
    Command3.SetVisible(true);
}

FENROW_REGISTER_FORM(frmTrig);
