/*
 * Builds the S/C to Radius One Angle window with radius and angle boxes, and Calculate and Clear
 * All buttons. Calculate reads the angle through ReadBlendAngle and checks it as typed, then again
 * as read, showing the first fault in a message window. It then passes the radius and the read
 * degrees to SolveOneAngleCorner and lists E, D, C and B. If the solver cannot place the corner,
 * the no-solution text appears in the answer box.
 */
#include "geometry/tangency/frmTipLoss.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/tangency/BlendSolver.h"
#include "geometry/tangency/SharpCorners.h"

namespace {

constexpr const char kZeroAngle[] = "Error, Angle cannot have a zero value.";
constexpr const char kAngleOver90[] = "Error, Angle can not be more than 90 degrees.";

// The angle checks in their order; nullptr when the angle passes.
const char* AngleFault(double angle) {
    // Only exactly 0 is refused. Negative angles pass here and are left to the solver.
    if (angle == 0) return kZeroAngle;
    // 90 itself passes. Only a value above it is refused.
    if (angle > 90) return kAngleOver90;
    return nullptr;
}

}  // namespace

frmTipLoss::frmTipLoss() : Form("frmTipLoss") {
    SetCaption("S/C to Radius One Angle");
    SetClientSize(6840, 3720);

    Label3.SetCaption("Radius");
    Label3.Move(240, 330, 1080, 255);
    txtradtl.Move(1380, 300, 1335, 285);
    Label4.SetCaption("Angle");
    Label4.Move(240, 750, 1080, 255);
    txtangtl.Move(1380, 720, 1335, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 1260, 1155, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1560, 1260, 1155, 375);
    txtanstl.SetMultiLine(true);
    txtanstl.Move(240, 1800, 2475, 975);

    Image1.SetPicture("tan_tiploss.svg");
    Image1.Move(2955, 300, 3645, 3225);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);
    SetTabOrder({&txtradtl, &txtangtl, &txtanstl, &Command1, &Command2});

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmTipLoss::Command1_Click() {
    const BlendAngle angle = ReadBlendAngle(txtangtl.Text());
    const char* fault = AngleFault(angle.typed);
    // The read degrees are checked only when the typed text passed, so a fault in the typed value
    // wins. This second check also catches a dd.mmss text whose read value is 0 or over 90.
    if (!fault) fault = AngleFault(angle.degrees);
    if (fault) {
        ShowProgramMessage(fault);
        return;
    }
    txtanstl.SetText(kCalculatingText);
    const std::optional<OneAngleCorner> corner =
        SolveOneAngleCorner(ParseLeadingNumber(txtradtl.Text()), angle.degrees);
    if (!corner) return RefuseNoSolution(txtanstl);
    txtanstl.SetText(JoinLines({AnswerLine("E= ", corner->e), AnswerLine("D= ", corner->d),
                                AnswerLine("C= ", corner->c), AnswerLine("B= ", corner->b)}));
}

void frmTipLoss::Command2_Click() {
    txtradtl.SetText("");
    txtangtl.SetText("");
    txtanstl.SetText("");
}

FENROW_REGISTER_FORM(frmTipLoss);
