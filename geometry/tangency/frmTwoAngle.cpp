/*
 * Builds the S/C to Radius Two Angle window with two angle boxes, a radius box, and Calculate and
 * Clear All buttons. Calculate reads both angles through ReadBlendAngle. It checks the pair as
 * typed, then as read, then that the read angles do not cancel, and shows the first fault in a
 * message window. Otherwise it passes the read degrees and the radius to SolveTwoAngleCorner and
 * lists B, C and D.
 */
#include "geometry/tangency/frmTwoAngle.h"

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/tangency/BlendMath.h"
#include "geometry/tangency/BlendSolver.h"
#include "geometry/tangency/SharpCorners.h"

namespace {

constexpr const char kBothZero[] = "Error, Only one angle can have a zero value.";
constexpr const char kAngleOver90[] = "Error, Angles can not be more than 90 degrees.";
// Faces leaning the same way by the same angle are parallel: no corner to round.
constexpr const char kAnglesCancel[] = "Error, The two angles cannot add up to zero.";

// The angle checks in their order; nullptr when the pair passes.
const char* AnglesFault(double angle1, double angle2) {
    // A single zero angle is allowed, and only both at 0 is refused here. Negative angles pass, so
    // a pair such as 20 and -40 reaches the solver.
    if (angle1 == 0 && angle2 == 0) return kBothZero;
    // 90 passes for either angle. Only a value above it is refused.
    if (angle1 > 90 || angle2 > 90) return kAngleOver90;
    return nullptr;
}

}  // namespace

frmTwoAngle::frmTwoAngle() : Form("frmTwoAngle") {
    SetCaption("S/C to Radius Two Angle");
    SetClientSize(6840, 3720);

    Label1.SetCaption("Angle1");
    Label1.Move(240, 330, 1080, 255);
    txtAng1op.Move(1380, 300, 1335, 285);
    Label2.SetCaption("Angle2");
    Label2.Move(240, 750, 1080, 255);
    txtAng2op.Move(1380, 720, 1335, 285);
    Label3.SetCaption("Radius");
    Label3.Move(240, 1170, 1080, 255);
    txtRadop.Move(1380, 1140, 1335, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 1620, 1155, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1560, 1620, 1155, 375);
    txtansop.SetMultiLine(true);
    txtansop.Move(240, 2130, 2475, 735);

    Image1.SetPicture("tan_twoangle.svg");
    Image1.Move(2955, 300, 3645, 3225);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);
    SetTabOrder({&txtAng1op, &txtAng2op, &txtRadop, &txtansop, &Command1, &Command2});

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmTwoAngle::Command1_Click() {
    const BlendAngle angle1 = ReadBlendAngle(txtAng1op.Text());
    const BlendAngle angle2 = ReadBlendAngle(txtAng2op.Text());
    const char* fault = AnglesFault(angle1.typed, angle2.typed);
    if (!fault) fault = AnglesFault(angle1.degrees, angle2.degrees);
    // This check runs on the read degrees with NearlyEqual, and only after both range checks
    // passed. So 30 and -30 are refused here, as is a pair whose sum lands just off 0 through
    // rounding.
    if (!fault && NearlyEqual(angle1.degrees, -angle2.degrees)) fault = kAnglesCancel;
    if (fault) {
        ShowProgramMessage(fault);
        return;
    }
    // Only reached when every check passes, so a refused pair leaves the previous answer in place.
    txtansop.SetText(kCalculatingText);
    const std::optional<TwoAngleCorner> corner =
        SolveTwoAngleCorner(angle1.degrees, angle2.degrees, ParseLeadingNumber(txtRadop.Text()));
    if (!corner) return RefuseNoSolution(txtansop);
    txtansop.SetText(JoinLines(
        {AnswerLine("B= ", corner->b), AnswerLine("C= ", corner->c), AnswerLine("D= ", corner->d)}));
}

void frmTwoAngle::Command2_Click() {
    txtAng1op.SetText("");
    txtAng2op.SetText("");
    txtRadop.SetText("");
    txtansop.SetText("");
}

FENROW_REGISTER_FORM(frmTwoAngle);
