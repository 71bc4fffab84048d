/*
 * Handles the ball-to-ball angle check. Calculate reads the three boxes for their leading numbers
 * and refuses them through InputRefusal. Otherwise it writes BallToBallAngle's result to the
 * answer box through WriteAnswer, which also receives the empty optional when a value leaves the
 * double range. Image opens the diagram window, and Clear All empties all four boxes.
 */
#include "gauging/balls/frmBallToBall.h"

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/ShopAnswer.h"
#include "common/WindowOps.h"
#include "gauging/balls/BallWindows.h"
#include "gauging/balls/TwoBallAngles.h"
#include "gauging/balls/frmBallToBallHelp.h"

frmBallToBall::frmBallToBall() : Form("frmBallToBall") {
    SetCaption("Two Ball Angle Check");
    SetClientSize(4560, 4020);

    Label4.SetCaption("Ball to Ball");
    Label4.SetAlignment(forms::Alignment::Center);
    Label4.SetFont({.points = 12, .bold = true});
    Label4.Move(240, 180, 4080, 345);
    forms::PlaceCaptionedRows({{Label1, txtSB2, "Small Ball Diameter"},
                               {Label2, txtLB2, "Large Ball Diameter"},
                               {Label3, txtSizeBetween, "Size Between"}},
                              720, 1680, 2280);

    txtBBans.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtBBans.SetLocked(true);
    txtBBans.Move(240, 2040, 4080, 1260);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 3420, 1275, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1642, 3420, 1275, 375);
    Command3.SetCaption("Image");
    Command3.Move(3045, 3420, 1275, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmBallToBall::Command1_Click() {
    const double Bs = ParseLeadingNumber(txtSB2.Text());
    const double BL = ParseLeadingNumber(txtLB2.Text());
    const double S = ParseLeadingNumber(txtSizeBetween.Text());
    const std::string refusal = InputRefusal(Bs, BL, S);
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    txtBBans.SetText(kCalculatingText);
    WriteAnswer(txtBBans, BallToBallAngle(Bs, BL, S));
}

void frmBallToBall::Command2_Click() {
    for (forms::TextBox* box : {&txtSB2, &txtLB2, &txtSizeBetween, &txtBBans}) box->SetText("");
}

void frmBallToBall::Command3_Click() {
    ShowForm(TheForm<frmBallToBallHelp>());
}

// The first failing check wins.
std::string frmBallToBall::InputRefusal(double Bs, double BL, double S) const {
    // A large ball twice the small one with the tops one small ball apart: the balls' centres would
    // meet the taper's wall at a right angle.
    if (NearlyEqual(BL, Bs + Bs) && NearlyEqual(Bs, S)) return kInvalidInputTitledMessage;
    // Equal balls pass this test. Negative values are not refused either, since the next line
    // catches only exact zeros.
    if (BL < Bs) return kSmallOverLarge;
    if (Bs == 0 || BL == 0 || S == 0) return kValuesAboveZeroMessage;
    return "";
}

FENROW_REGISTER_FORM(frmBallToBall);
