/*
 * Handles the Min. and Max. Ball Diameters window. Calculate reads the angle according to the DMS
 * tick and the thru hole and sharp corner by their leading numbers. It passes them straight to
 * MinMaxBallSize with no refusal checks of its own and shows the result through ShowBallAnswer.
 * Ticking DMS shows a format hint in Field3160.
 */
#include "gauging/balls/frmMinMaxBall.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "gauging/balls/BallDrop.h"
#include "gauging/balls/BallWindows.h"

frmMinMaxBall::frmMinMaxBall() : Form("frmMinMaxBall") {
    SetCaption("Min. and Max. Ball Diameters");
    SetClientSize(4200, 3300);

    forms::PlaceCaptionedRows({{Label1, txtAngMinMax, "Angle"},
                               {Label2, txtThruMinMax, "Thru Hole Dia."},
                               {Label3, txtSCMinMax, "Sharp Corner Dia."}},
                              240, 1560, 2040);
    chkDMSmin.SetCaption("Entering DMS");
    chkDMSmin.Move(240, 1500, 1455, 285);
    Field3160.Move(1920, 1530, 2040, 255);

    txtMMans.SetMultiLine(true);
    txtMMans.SetLocked(true);
    txtMMans.Move(240, 1920, 3720, 615);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 2700, 1275, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(2685, 2700, 1275, 375);

    chkDMSmin.OnClick([this] { chkDMSmin_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmMinMaxBall::chkDMSmin_Click() {
    // Any value other than 1 clears the label, so the hint shows only while the box is ticked.
    Field3160.SetCaption(chkDMSmin.Value() == 1 ? kEnterDmsHint : "");
}

void frmMinMaxBall::Command1_Click() {
    const double A = ReadAngleEntry(txtAngMinMax.Text(), chkDMSmin.Value());
    // No entry is checked before this line, so empty or zero boxes still reach MinMaxBallSize as
    // numbers.
    txtMMans.SetText(kCalculatingText);
    ShowBallAnswer(txtMMans, MinMaxBallSize(A, ParseLeadingNumber(txtThruMinMax.Text()),
                                            ParseLeadingNumber(txtSCMinMax.Text())));
}

void frmMinMaxBall::Command2_Click() {
    for (forms::TextBox* box : {&txtAngMinMax, &txtThruMinMax, &txtSCMinMax, &txtMMans}) box->SetText("");
}

FENROW_REGISTER_FORM(frmMinMaxBall);
