/*
 * Builds the Rad to Angle Tangency window with a radius box, an angle box, and Calculate and Clear
 * All buttons. Calculate reads the angle through ReadBlendAngle, so it follows the menu's dd.mmss
 * switch. It passes the angle with the radius to SolveRadiusAngle and lists C, D and E, or the
 * no-solution text when the solver returns nothing.
 */
#include "geometry/tangency/frmRadAng.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/tangency/BlendLines.h"
#include "geometry/tangency/BlendSolver.h"

frmRadAng::frmRadAng() : Form("frmRadAng") {
    SetCaption("Rad to Angle Tangency");
    SetClientSize(6840, 3720);

    Label1.SetCaption("Radius");
    Label1.Move(240, 330, 1080, 255);
    txtradar.Move(1380, 300, 1335, 285);
    Label2.SetCaption("Angle");
    Label2.Move(240, 750, 1080, 255);
    txtangar.Move(1380, 720, 1335, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 1260, 1155, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1560, 1260, 1155, 375);
    txtansar.SetMultiLine(true);
    txtansar.Move(240, 1800, 2475, 735);

    Image1.SetPicture("tan_radang.svg");
    Image1.Move(2955, 300, 3645, 3225);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);
    SetTabOrder({&txtradar, &txtangar, &Command1, &Command2, &txtansar});

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmRadAng::Command1_Click() {
    // Neither value is checked here, and the angle as typed is never looked at, only its read
    // degrees.
    const double angle = ReadBlendAngle(txtangar.Text()).degrees;
    txtansar.SetText(kCalculatingText);
    const std::optional<RadiusAngleBlend> blend =
        SolveRadiusAngle(ParseLeadingNumber(txtradar.Text()), angle);
    if (!blend) return RefuseNoSolution(txtansar);
    txtansar.SetText(
        JoinLines({AnswerLine("C= ", blend->c), AnswerLine("D= ", blend->d), AnswerLine("E= ", blend->e)}));
}

void frmRadAng::Command2_Click() {
    txtradar.SetText("");
    txtangar.SetText("");
    txtansar.SetText("");
}

FENROW_REGISTER_FORM(frmRadAng);
