/*
 * Builds the Rad to Rad window with boxes for the two radii and the length, plus Calculate and
 * Clear All. Calculate checks the three values against each other. If a rule fails, it shows that
 * fault in a message window and leaves the answer box as it was. Otherwise it passes the values to
 * SolveWallToArcBlend and lists C, D, E, F and the height.
 */
#include "geometry/tangency/frmRadToRad.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/tangency/BlendRadii.h"
#include "geometry/tangency/BlendSolver.h"

namespace {
constexpr const char kLengthBelowRadius1[] = "Error, Length cannot be less than radius #1.";
constexpr const char kLengthBeyondRadius2[] = "Error, Length cannot be greater than radius #2.";
constexpr const char kRadius1NotSmaller[] = "Error, Radius #1 cannot be larger than or equal to radius #2.";
}  // namespace

frmRadToRad::frmRadToRad() : Form("frmRadToRad") {
    SetCaption("Rad to Rad");
    SetClientSize(6840, 3720);

    Label1.SetCaption("Radius1");
    Label1.Move(240, 330, 1080, 255);
    txtRR1.Move(1380, 300, 1335, 285);
    Label2.SetCaption("Radius2");
    Label2.Move(240, 750, 1080, 255);
    txtRR2.Move(1380, 720, 1335, 285);
    Label3.SetCaption("Length");
    Label3.Move(240, 1170, 1080, 255);
    txtRRLength.Move(1380, 1140, 1335, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 1620, 1155, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1560, 1620, 1155, 375);
    txtRRans.SetMultiLine(true);
    txtRRans.Move(240, 2130, 2475, 1215);

    Image1.SetPicture("tan_radtorad.svg");
    Image1.Move(2955, 300, 3645, 3225);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);
    SetTabOrder({&txtRR1, &txtRR2, &txtRRLength, &txtRRans, &Command1, &Command2});

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmRadToRad::Command1_Click() {
    const double radius1 = ParseLeadingNumber(txtRR1.Text());
    const double radius2 = ParseLeadingNumber(txtRR2.Text());
    const double length = ParseLeadingNumber(txtRRLength.Text());
    // The checks run in a fixed order and only the first failure is reported. With radius1 = 5,
    // radius2 = 4 and length = 3, the length-below-radius-1 message shows, although radius 2 is
    // also too small.
    const char* fault = nullptr;
    // Together the three rules ask for radius1 <= length <= radius2 with radius1 < radius2. A
    // length equal to either radius passes, as with 2, 5 and 2.
    if (radius1 > length)
        fault = kLengthBelowRadius1;
    else if (radius2 < length)
        fault = kLengthBeyondRadius2;
    else if (radius2 <= radius1)
        fault = kRadius1NotSmaller;
    if (fault) {
        ShowProgramMessage(fault);
        return;
    }
    // Only reached once all three rules pass, so a refused entry keeps the previous answer on
    // view.
    txtRRans.SetText(kCalculatingText);
    const std::optional<WallToArcBlend> blend = SolveWallToArcBlend(radius1, radius2, length);
    if (!blend) return RefuseNoSolution(txtRRans);
    txtRRans.SetText(
        JoinLines({AnswerLine("C= ", blend->c), AnswerLine("D= ", blend->d), AnswerLine("E= ", blend->e),
                   AnswerLine("F= ", blend->f), AnswerLine("Height= ", blend->height)}));
}

void frmRadToRad::Command2_Click() {
    txtRR1.SetText("");
    txtRR2.SetText("");
    txtRRLength.SetText("");
    txtRRans.SetText("");
}

FENROW_REGISTER_FORM(frmRadToRad);
