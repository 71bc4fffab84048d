/*
 * Handles the face-to-ball angle check. Calculate reads both diameters and both top positions for
 * their leading numbers and refuses them through InputRefusal. Otherwise it writes
 * FaceToBallAngle's answer through WriteAnswer; that answer also carries the sharp-corner diameter
 * at the face, or the empty optional when a value leaves the double range. Help explains the
 * position signs, Image opens the diagram, and Clear All empties the four entries and the answer.
 */
#include "gauging/balls/frmFaceToBall.h"

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/ShopAnswer.h"
#include "common/WindowOps.h"
#include "gauging/balls/BallWindows.h"
#include "gauging/balls/TwoBallAngles.h"
#include "gauging/balls/frmFaceToBallHelp.h"

namespace {

const std::string kSameSizesAndPositions = "Error, Ball sizes and positions are the same.";
const std::string kInvalidPositions = "Error, Invalid data entered in field #3 or #4";
const std::string kPositionSigns =
    "Enter negative values for below the face and positive values for above the face.";

}  // namespace

frmFaceToBall::frmFaceToBall() : Form("frmFaceToBall") {
    SetCaption("Two Ball Angle Check");
    SetClientSize(4560, 5100);

    Label4.SetCaption("Face to Ball");
    Label4.SetAlignment(forms::Alignment::Center);
    Label4.SetFont({.points = 12, .bold = true});
    Label4.Move(240, 180, 4080, 345);
    forms::PlaceCaptionedRows({{Label1, txtSB, "Small Ball Diameter"},
                               {Label2, txtLB, "Large Ball Diameter"},
                               {Label3, txtSBpos, "Small Ball Pos."},
                               {Label5, txtLBpos, "Large Ball Pos."}},
                              720, 1680, 2280);

    txtFaceBall.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtFaceBall.SetLocked(true);
    txtFaceBall.Move(240, 2460, 4080, 1500);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 4080, 1275, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1642, 4080, 1275, 375);
    Command3.SetCaption("Image");
    Command3.Move(3045, 4080, 1275, 375);
    Command4.SetCaption("Help");
    Command4.Move(3045, 4500, 1275, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
}

void frmFaceToBall::Command1_Click() {
    const double Bs = ParseLeadingNumber(txtSB.Text());
    const double BL = ParseLeadingNumber(txtLB.Text());
    const double Ps = ParseLeadingNumber(txtSBpos.Text());
    const double Pl = ParseLeadingNumber(txtLBpos.Text());
    const std::string refusal = InputRefusal(Bs, BL, Ps, Pl);
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    txtFaceBall.SetText(kCalculatingText);
    WriteAnswer(txtFaceBall, FaceToBallAngle(Bs, BL, Ps, Pl));
}

void frmFaceToBall::Command2_Click() {
    for (forms::TextBox* box : {&txtSB, &txtLB, &txtSBpos, &txtLBpos, &txtFaceBall}) box->SetText("");
}

void frmFaceToBall::Command3_Click() {
    ShowForm(TheForm<frmFaceToBallHelp>());
}

void frmFaceToBall::Command4_Click() {
    ShowProgramMessage(kPositionSigns);
}

// The first failing check wins. With BL 0.25 and Bs 0.5, kSmallOverLarge is returned even if a
// position is 0.
std::string frmFaceToBall::InputRefusal(double Bs, double BL, double Ps, double Pl) const {
    if (BL < Bs) return kSmallOverLarge;
    // A ball top level with the face is refused with the zeros.
    if (Bs == 0 || BL == 0 || Ps == 0 || Pl == 0) return kValuesAboveZeroMessage;
    // Refused when each position matches its own ball's diameter.
    if (NearlyEqual(Ps, Bs) && NearlyEqual(Pl, BL)) return kSameSizesAndPositions;
    // Only the positions are held to plain digits; the diameters are read for their leading number.
    if (IsNumericInput(txtLBpos.Text()) != 1 || IsNumericInput(txtSBpos.Text()) != 1)
        return kInvalidPositions;
    return "";
}

FENROW_REGISTER_FORM(frmFaceToBall);
