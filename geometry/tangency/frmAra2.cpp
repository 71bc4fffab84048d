/*
 * Builds the Ang Rad Ang 2 window. It has five boxes for the two heights, two angles and radius,
 * plus Calculate and Clear All. Calculate reads every box, refuses the lot unless each value is
 * above zero, passes them to SolveVeeProfile and lists its eight distances between numbered
 * points, then the overall length. Angles come through ReadBlendAngle, so they follow the menu's
 * dd.mmss switch, and only their read degrees reach the solver.
 */
#include "geometry/tangency/frmAra2.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/tangency/BlendLines.h"
#include "geometry/tangency/BlendSolver.h"

frmAra2::frmAra2() : Form("frmAra2") {
    SetCaption("Ang Rad Ang 2");
    SetClientSize(6840, 5460);

    Label1.SetCaption("Height1");
    Label1.Move(240, 330, 1080, 255);
    txtHgt1Rar2.Move(1380, 300, 1335, 285);
    Label2.SetCaption("Angle1");
    Label2.Move(240, 750, 1080, 255);
    txtAng1Rar2.Move(1380, 720, 1335, 285);
    Label3.SetCaption("Height2");
    Label3.Move(240, 1170, 1080, 255);
    txtHgt2Rar2.Move(1380, 1140, 1335, 285);
    Label4.SetCaption("Angle2");
    Label4.Move(240, 1590, 1080, 255);
    txtAng2Rar2.Move(1380, 1560, 1335, 285);
    Label5.SetCaption("Radius");
    Label5.Move(240, 2010, 1080, 255);
    txtRadRar2.Move(1380, 1980, 1335, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 2460, 1155, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1560, 2460, 1155, 375);
    txtAnsRar2.SetMultiLine(true);
    txtAnsRar2.Move(240, 2970, 2475, 2250);

    Image1.SetPicture("tan_ara2.svg");
    Image1.Move(2955, 300, 3645, 4920);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);
    // The tab order runs through the answer box and both buttons before it reaches the radius box,
    // which comes last.
    SetTabOrder({&txtHgt1Rar2, &txtAng1Rar2, &txtHgt2Rar2, &txtAng2Rar2, &txtAnsRar2, &Command1, &Command2,
                 &txtRadRar2});

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmAra2::Command1_Click() {
    // Written before any check, so the earlier answer is replaced as soon as Calculate is pressed,
    // whether or not the values pass.
    txtAnsRar2.SetText(kCalculatingText);
    const double radius = ParseLeadingNumber(txtRadRar2.Text());
    const BlendAngle angle1 = ReadBlendAngle(txtAng1Rar2.Text());
    const BlendAngle angle2 = ReadBlendAngle(txtAng2Rar2.Text());
    const double height1 = ParseLeadingNumber(txtHgt1Rar2.Text());
    const double height2 = ParseLeadingNumber(txtHgt2Rar2.Text());
    // The angles are judged as typed and again as read, so a dd.mmss text that reads as 0 is refused.
    const bool allPositive = radius > 0 && angle1.typed > 0 && angle2.typed > 0 && height1 > 0 &&
                             height2 > 0 && angle1.degrees > 0 && angle2.degrees > 0;
    // This form hands its input fault to RefuseAnswer with the answer box, where the other solver
    // forms show theirs with ShowProgramMessage. One message covers every failed value, so the
    // user is not told which box is at fault.
    if (!allPositive) return RefuseAnswer(txtAnsRar2, kValuesAboveZeroMessage);
    const std::optional<VeeProfile> profile =
        SolveVeeProfile(height1, angle1.degrees, height2, angle2.degrees, radius);
    if (!profile) return RefuseNoSolution(txtAnsRar2);
    // The answer begins with an empty line.
    txtAnsRar2.SetText(
        JoinLines({"", AnswerLine("@1to@2 Hgt=", profile->drop1), AnswerLine("@1to@2 Len=", profile->run1),
                   AnswerLine("@2to@3 Hgt=", profile->rise1), AnswerLine("@2to@3 Len=", profile->arcRun1),
                   AnswerLine("@3to@4 Hgt=", profile->rise2), AnswerLine("@3to@4 Len=", profile->arcRun2),
                   AnswerLine("@4to@5 Hgt=", profile->drop2), AnswerLine("@4to@5 Len=", profile->run2),
                   AnswerLine("OverAll Len=", profile->overall)}));
}

void frmAra2::Command2_Click() {
    txtHgt1Rar2.SetText("");
    txtAng1Rar2.SetText("");
    txtHgt2Rar2.SetText("");
    txtAng2Rar2.SetText("");
    txtRadRar2.SetText("");
    txtAnsRar2.SetText("");
}

FENROW_REGISTER_FORM(frmAra2);
