/*
 * Handles the Ball Drop window, where a list of five modes relabels the third and fourth rows
 * through the kModes table. Calculate checks the boxes in a fixed order and then passes them to
 * one of three calculations. The list index doubles as the BallDropMode value, so the list items,
 * the enum and the kModes rows must keep the same order. Ball Tolerance reads the same boxes and
 * shows ball-size advice in a message box for every mode except the sharp-corner one.
 */
#include "gauging/balls/frmBallDrop.h"

#include <array>

#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "gauging/balls/BallDrop.h"
#include "gauging/balls/BallWindows.h"
#include "gauging/balls/frmBDImage.h"

namespace {

const std::string kHoleNotOverBall = "Error, Ball dia. cannot be equal or greater than hole dia.";
const std::string kDropOverBall = "Error, Drop cannot be greater than ball dia. in chamfer selection";
const std::string kNegativeDrop = "Error, Drop cannot be a negative value in chamfer selection";
const std::string kThruHoleOverBall = "Error, Ball dia. smaller than thru hole.";
const std::string kInvalidField3 = "Error, Invalid data in field #3";
const std::string kOnlyThruHoleZero = "Error, Only the thru hole value can be zero.";
const std::string kAngleAndMaxDia = "Error, angle and max dia must be greater than zero.";
const std::string kDropSigns = "Enter positive drop values for above the face and negative for below.";

// Values equal the positions of popSelDropOrDia's items; Command1 passes mode + 1 to BallDropCalc,
// so there the sharp-corner, ball-drop and hole-depth modes arrive as 1, 2 and 3.
enum BallDropMode { kSharpCorner = 0, kBallDrop, kHoleDepth, kChamfer, kAngleLength };

// What the third and fourth rows hold in each mode, whether the measured drop is asked for, and
// whether ball-size advice is offered.
struct ModeLayout {
    const char* third;
    const char* fourth;
    bool measuredDrop;
    bool ballTolerance;
};
// One row per BallDropMode in enum order. Only the hole-depth and angle-length modes ask for the
// measured drop, and only the sharp-corner mode hides the Ball Tolerance button.
const std::array<ModeLayout, 5> kModes = {{
    {"Ball Drop", "Thru Hole Dia.", false, false},
    {"Sharp Corner Dia.", "Thru Hole Dia.", false, true},
    {"Hole Diameter", "Thru Hole Dia.", true, true},
    {"Ball Drop", "Max S/C Dia.", false, true},
    {"Max Angle Length", "Thru Hole Dia.", true, true},
}};

// Guards every kModes lookup against a list index outside the five rows, such as a negative one.
bool IsMode(int index) {
    return index >= 0 && index < static_cast<int>(kModes.size());
}

}  // namespace

frmBallDrop::frmBallDrop() : Form("frmBallDrop") {
    SetCaption("Ball Drop");
    SetClientSize(4560, 5640);

    forms::PlaceCaptionedRows({{Label1, txtAngDrop, "Angle"}}, 300, 1560, 1440);
    chkDMSbd.SetCaption("DMS");
    chkDMSbd.Move(3480, 300, 840, 285);
    forms::PlaceCaptionedRows({{Label2, txtBallDrop, "Ball Diameter"},
                               {lblDiaOrDrop, txtDropOrDia, ""},
                               {Label1541, txtThruHole, "Thru Hole Dia."},
                               {Field4322, txtHoleDepth, "Ball Drop"},
                               {Label5, popSelDropOrDia, "Find-->"}},
                              720, 1560, 2400);
    for (const char* item : {"S\\C Diameter", "Ball Drop", "Hole Depth", "Chamfer Diameter", "Angle Length"})
        popSelDropOrDia.AddItem(item);

    txtDropAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtDropAns.SetLocked(true);
    txtDropAns.Move(240, 2880, 4080, 1560);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 4560, 1275, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1642, 4560, 1275, 375);
    Command3.SetCaption("Image");
    Command3.Move(3045, 4560, 1275, 375);
    Command4.SetCaption("Help");
    Command4.Move(240, 5040, 1275, 375);
    cmdMinBall.SetCaption("Ball Tolerance");
    cmdMinBall.Move(1642, 5040, 1275, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    chkDMSbd.OnClick([this] { chkDMSbd_Click(); });
    popSelDropOrDia.OnClick([this] { popSelDropOrDia_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    cmdMinBall.OnClick([this] { cmdMinBall_Click(); });
}

void frmBallDrop::Form_Load() {
    // Its click labels the rows for finding the ball drop.
    popSelDropOrDia.SetListIndex(kBallDrop);
}

void frmBallDrop::chkDMSbd_Click() {
    // Only ticking the box (value 1) shows the format note; unticking shows nothing.
    if (chkDMSbd.Value() != 1) return;
    ShowProgramMessage("Enter " + kDmsExample + kLeadingZeroNote);
}

void frmBallDrop::popSelDropOrDia_Click() {
    const int mode = popSelDropOrDia.ListIndex();
    if (!IsMode(mode)) return;
    const ModeLayout& layout = kModes[mode];
    lblDiaOrDrop.SetCaption(layout.third);
    Label1541.SetCaption(layout.fourth);
    txtHoleDepth.SetVisible(layout.measuredDrop);
    Field4322.SetVisible(layout.measuredDrop);
    if (layout.measuredDrop) Field4322.SetCaption("Ball Drop");
    cmdMinBall.SetVisible(layout.ballTolerance);
}

// The mode is checked first so that InputRefusal and kModes get a valid index. The box checks run
// before the angle is read, and the calculating text is written only after all of them pass, so
// any refusal leaves the previous answer showing.
void frmBallDrop::Command1_Click() {
    const int mode = popSelDropOrDia.ListIndex();
    if (!IsMode(mode)) return RefuseAnswer(txtDropAns, kChooseEntryMessage);
    const std::string refusal = InputRefusal(mode);
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    // An angle in dd.mmss that comes to 0 is refused as a typed 0 is.
    const double A = Angle();
    if (mode == kBallDrop && A == 0) return ShowProgramMessage(kOnlyThruHoleZero);

    txtDropAns.SetText(kCalculatingText);
    const double ball = ParseLeadingNumber(txtBallDrop.Text());
    const double third = ParseLeadingNumber(txtDropOrDia.Text());
    const double fourth = ParseLeadingNumber(txtThruHole.Text());
    // The measured drop is read in every mode, but only the angle-length call and BallDropCalc
    // receive it.
    const double measured = ParseLeadingNumber(txtHoleDepth.Text());
    // Argument order differs per call: BallChamferDia takes the angle, the drop, the largest sharp
    // corner and then the ball, while BallAngleLength takes the measured drop before the thru hole
    // and the largest angle length last.
    if (mode == kChamfer) return ShowBallAnswer(txtDropAns, BallChamferDia(A, third, fourth, ball));
    if (mode == kAngleLength)
        return ShowBallAnswer(txtDropAns, BallAngleLength(A, ball, measured, fourth, third));
    // Only the sharp-corner, ball-drop and hole-depth modes reach this line.
    ShowBallAnswer(txtDropAns, BallDropCalc(A, ball, third, fourth, measured, mode + 1));
}

// txtHoleDepth, the measured drop, is not in this list, so it keeps its value through Clear All.
void frmBallDrop::Command2_Click() {
    for (forms::TextBox* box : {&txtAngDrop, &txtBallDrop, &txtDropOrDia, &txtThruHole, &txtDropAns})
        box->SetText("");
}

void frmBallDrop::Command3_Click() {
    ShowForm(TheForm<frmBDImage>());
}

void frmBallDrop::Command4_Click() {
    ShowProgramMessage(kDropSigns);
}

void frmBallDrop::cmdMinBall_Click() {
    const int mode = popSelDropOrDia.ListIndex();
    // The advice comes in a message box: the answer box stays as it is.
    if (!IsMode(mode)) return ShowProgramMessage(kChooseEntryMessage);
    ShowBallTolerance(mode);
}

// chkDMSbd's value tells ReadAngleEntry how to read the angle text; Command1 and ShowBallTolerance
// both get the angle through here.
double frmBallDrop::Angle() const {
    return ReadAngleEntry(txtAngDrop.Text(), chkDMSbd.Value());
}

// The first failing check wins. In hole-depth mode, a hole of 0.5 with a ball of 0.5 gives
// kHoleNotOverBall. In chamfer mode, a drop of -0.1 with a ball of 0.5 passes the drop-over-ball
// test (-0.1 < 0.5) and then gives kNegativeDrop. The size tests use each box's leading number,
// and they run before field 3 is held to plain digits.
std::string frmBallDrop::InputRefusal(int mode) const {
    const double ball = ParseLeadingNumber(txtBallDrop.Text());
    const double third = ParseLeadingNumber(txtDropOrDia.Text());
    const double fourth = ParseLeadingNumber(txtThruHole.Text());
    if (mode == kHoleDepth && third <= ball) return kHoleNotOverBall;
    if (mode == kChamfer && third >= ball) return kDropOverBall;
    if (mode == kChamfer && third < 0) return kNegativeDrop;
    // In the chamfer mode the fourth row is the largest sharp corner, not a thru hole.
    if (mode != kChamfer && fourth > ball) return kThruHoleOverBall;
    if (IsNumericInput(txtDropOrDia.Text()) != 1) return kInvalidField3;
    const double typedAngle = ParseLeadingNumber(txtAngDrop.Text());
    // Only the ball-drop mode refuses zeros here. It tests the typed angle number, and a zero thru
    // hole passes, as kOnlyThruHoleZero says.
    if (mode == kBallDrop && (ball == 0 || typedAngle == 0 || third == 0)) return kOnlyThruHoleZero;
    return "";
}

// Every mode except chamfer gives MinMaxBallSize the angle, the thru hole and a largest sharp
// corner. In the ball-drop and hole-depth modes, that sharp corner is the third row as typed.
void frmBallDrop::ShowBallTolerance(int mode) {
    const double A = Angle();
    const double third = ParseLeadingNumber(txtDropOrDia.Text());
    const double fourth = ParseLeadingNumber(txtThruHole.Text());
    switch (mode) {
        case kChamfer:
            // The typed number, the converted angle and the largest sharp corner must all be
            // positive before MinBallForChamfer is asked.
            if (ParseLeadingNumber(txtAngDrop.Text()) <= 0 || fourth <= 0 || A <= 0)
                return ShowProgramMessage(kAngleAndMaxDia);
            return ShowBallAdvice(MinBallForChamfer(A, fourth));
        case kBallDrop:
        case kHoleDepth:
            return ShowBallAdvice(MinMaxBallSize(A, fourth, third));
        case kAngleLength:
            // The largest sharp corner from the sine, where Calculate takes the tangent: it allows a
            // smaller largest ball, so the advice errs on the safe side.
            return ShowBallAdvice(MinMaxBallSize(A, fourth, (third * SinDeg(A)) * 2 + fourth));
        default:
            return;  // the sharp-corner mode offers no advice
    }
}

FENROW_REGISTER_FORM(frmBallDrop);
