/*
 * Builds the Angle Radius Angle window. On Calculate it reads the two angles and the radius, hands
 * them to SolveAngleRadiusAngle and writes the six answers into the answer box. The angle boxes go
 * through ReadBlendAngle, so they follow the menu's dd.mmss switch. The radius is read as a plain
 * leading number. Clear All empties every box, and Help shows one fixed note about the order of
 * the angles.
 */
#include "geometry/tangency/frmARA.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/tangency/BlendLines.h"
#include "geometry/tangency/BlendSolver.h"

namespace {
// The only text Help shows. It names no limits on the values.
constexpr const char kAngleOrderHelp[] =
    "The second angle does not have to be more than the first angle, Angle 1= 35 Angle 2= 15 is OK (G02 or "
    "G03 change).";
}  // namespace

frmARA::frmARA() : Form("frmARA") {
    SetCaption("Angle Radius Angle");
    SetClientSize(6840, 3720);

    Label2.SetCaption("Angle 1");
    Label2.Move(240, 330, 1080, 255);
    txtA1ara.Move(1380, 300, 1335, 285);
    Label3.SetCaption("Angle 2");
    Label3.Move(240, 750, 1080, 255);
    txtA2ara.Move(1380, 720, 1335, 285);
    Label2558.SetCaption("Radius");
    Label2558.Move(240, 1170, 1080, 255);
    txtRadara.Move(1380, 1140, 1335, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 1620, 795, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1080, 1620, 795, 375);
    Command3.SetCaption("Help");
    Command3.Move(1920, 1620, 795, 375);
    txtAnsara.SetMultiLine(true);
    txtAnsara.Move(240, 2130, 2475, 1395);

    Image1.SetPicture("tan_ara.svg");
    Image1.Move(2955, 300, 3645, 3225);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);
    SetTabOrder({&txtA1ara, &txtA2ara, &txtRadara, &Command1, &Command2, &Command3, &txtAnsara});

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

// Nothing is checked on this form. The radius may be zero or negative, and only the read degrees
// of each angle are used. Any refusal comes from the solver returning nothing, which puts the
// no-solution text where the calculating text was set first.
void frmARA::Command1_Click() {
    txtAnsara.SetText(kCalculatingText);
    const double angle1 = ReadBlendAngle(txtA1ara.Text()).degrees;
    const double angle2 = ReadBlendAngle(txtA2ara.Text()).degrees;
    const std::optional<AngleRadiusAngleBlend> blend =
        SolveAngleRadiusAngle(angle1, angle2, ParseLeadingNumber(txtRadara.Text()));
    if (!blend) return RefuseNoSolution(txtAnsara);
    txtAnsara.SetText(
        JoinLines({AnswerLine("B= ", blend->b), AnswerLine("C= ", blend->c), AnswerLine("E= ", blend->e),
                   AnswerLine("H= ", blend->h), AnswerLine("D= ", blend->d), AnswerLine("F= ", blend->f)}));
}

void frmARA::Command2_Click() {
    txtA1ara.SetText("");
    txtA2ara.SetText("");
    txtRadara.SetText("");
    txtAnsara.SetText("");
}

void frmARA::Command3_Click() {
    ShowProgramMessage(kAngleOrderHelp);
}

FENROW_REGISTER_FORM(frmARA);
