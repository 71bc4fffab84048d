/*
 * Handles the Ball Substitution window. Calculate runs InputRefusal over the four boxes, reads the
 * angle according to the DMS tick, and then hands the two balls, the angle, the distance and the
 * substituted ball to BallSubstitution, showing its answer. The list's two entries reach
 * BallSubstitution as 1 for the small ball and 2 for the large one. Help shows the DMS entry note,
 * and Clear All empties the four entries and the answer.
 */
#include "gauging/balls/frmBallSub.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "gauging/balls/BallSubstitution.h"
#include "gauging/balls/BallWindows.h"

frmBallSub::frmBallSub() : Form("frmBallSub") {
    SetCaption("Ball Substitution");
    SetClientSize(4320, 4920);

    forms::PlaceCaptionedRows({{Label1, txtSmBall, "Small Ball"},
                               {Label2, txtLaBall, "Large Ball"},
                               {Label3, txtAngBall, "Angle"},
                               {Label4, txtDistance, "Distance"},
                               {Label5, popSub, "Substituting-->"}},
                              300, 1320, 2400);
    popSub.AddItem("Small Ball");
    popSub.AddItem("Large Ball");
    chkDMSbs.SetCaption("Entering DMS");
    chkDMSbs.Move(1680, 2430, 1695, 285);

    txtBallSubAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtBallSubAns.SetLocked(true);
    txtBallSubAns.Move(240, 2880, 3840, 1320);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 4320, 1215, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1552, 4320, 1215, 375);
    Command3.SetCaption("Help");
    Command3.Move(2865, 4320, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmBallSub::Form_Load() {
    popSub.SetListIndex(0);
}

void frmBallSub::Command1_Click() {
    const std::string refusal = InputRefusal();
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    // An angle in dd.mmss that comes to 0 is refused as a typed 0 is.
    const double A = ReadAngleEntry(txtAngBall.Text(), chkDMSbs.Value());
    if (A == 0) return ShowProgramMessage(kValuesAboveZeroMessage);
    const int substituted = popSub.ListIndex();
    // The list index is tested only after the value checks, so their messages come first; a
    // negative index puts the choose-entry text in the answer box.
    if (substituted < 0) return RefuseAnswer(txtBallSubAns, kChooseEntryMessage);

    txtBallSubAns.SetText(kCalculatingText);
    ShowBallAnswer(txtBallSubAns, BallSubstitution(ParseLeadingNumber(txtSmBall.Text()),
                                                   ParseLeadingNumber(txtLaBall.Text()), A,
                                                   ParseLeadingNumber(txtDistance.Text()), substituted + 1));
}

void frmBallSub::Command2_Click() {
    for (forms::TextBox* box : {&txtSmBall, &txtLaBall, &txtAngBall, &txtDistance, &txtBallSubAns})
        box->SetText("");
}

void frmBallSub::Command3_Click() {
    ShowProgramMessage(kDmsEntryMessage);
}

// The checks run in order: every box must be filled, the distance must be plain digits, and then
// no box may read as 0. Negative numbers pass, because only a leading number of exactly 0 is
// refused.
std::string frmBallSub::InputRefusal() const {
    const forms::TextBox* const boxes[] = {&txtSmBall, &txtLaBall, &txtAngBall, &txtDistance};
    for (const forms::TextBox* box : boxes)
        if (box->Text().empty()) return kFillAllFourFieldsMessage;
    // Only the distance is held to plain digits; the others are read for their leading number.
    if (IsNumericInput(txtDistance.Text()) != 1) return kInvalidFieldFourMessage;
    for (const forms::TextBox* box : boxes)
        if (ParseLeadingNumber(box->Text()) == 0) return kValuesAboveZeroMessage;
    return "";
}

FENROW_REGISTER_FORM(frmBallSub);
