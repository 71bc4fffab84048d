/*
 * Runs the sine plate window in the direction chosen by the Entering options. From the plate
 * length and an angle it writes the gage block height; from the length and a height it writes the
 * incline in decimal degrees and in DMS. The second box holds either value, and the option
 * handlers switch its caption to match. AngleText converts that box from dd.mmss only in angle
 * mode with Entering DMS checked. Calculate validates both boxes, shows the calculating text, then
 * calls WriteHeight or WriteIncline.
 */
#include "gauging/tapers/frmSinePlate.h"

#include "common/AngleText.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/tapers/InspectionFormulas.h"
#include "gauging/tapers/frmSinePlateView.h"

namespace {

// Refuses a height equal to or above the plate length, where the sine ratio reaches or passes 1.
const std::string kHeightTooLarge = "Error, Sine Bar equal or shorter than Height.";
const std::string kAngleCaption = "Angle's Incline";
const std::string kHeightCaption = "Gage Block Height";

}  // namespace

frmSinePlate::frmSinePlate() : Form("frmSinePlate") {
    SetCaption("Sine Plate");
    SetClientSize(4800, 4140);

    forms::PlaceCaptionedRows(
        {{Label2, SinePlateLength, "Sine Plate Length"}, {txtSPtype, AngleIncline, kAngleCaption.c_str()}},
        300, 1800, 2400);

    Frame1.SetCaption("Entering");
    Frame1.Move(240, 1200, 4320, 555);
    optAngle.SetContainer(Frame1);
    optAngle.SetCaption("Angle");
    optAngle.Move(240, 240, 1560, 255);
    optAngle.SetValue(true);
    optHeight.SetContainer(Frame1);
    optHeight.SetCaption("Height");
    optHeight.Move(2160, 240, 1560, 255);
    chkDMSsine.SetCaption("Entering DMS");
    chkDMSsine.Move(240, 1890, 1800, 255);
    txtHelpAng.Move(2160, 1890, 2400, 255);

    GageBlock.SetMultiLine(true);
    GageBlock.Move(240, 2340, 4320, 675);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 3450, 1335, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1732, 3450, 1335, 375);
    Command3.SetCaption("Image");
    Command3.Move(3225, 3450, 1335, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    optAngle.OnClick([this] { optAngle_Click(); });
    optHeight.OnClick([this] { optHeight_Click(); });
    chkDMSsine.OnClick([this] { chkDMSsine_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmSinePlate::optAngle_Click() {
    txtSPtype.SetCaption(optAngle.Value() ? kAngleCaption : kHeightCaption);
}

void frmSinePlate::optHeight_Click() {
    txtSPtype.SetCaption(optHeight.Value() ? kHeightCaption : kAngleCaption);
}

// The hint only informs; the conversion itself happens in AngleText at calculation time.
void frmSinePlate::chkDMSsine_Click() {
    txtHelpAng.SetCaption(chkDMSsine.Value() == 1 ? kEnterDmsHint : "");
}

// Both boxes must read above zero as typed, and an angle in dd.mmss again once converted.
void frmSinePlate::Command1_Click() {
    if (ParseLeadingNumber(SinePlateLength.Text()) <= 0 || ParseLeadingNumber(AngleIncline.Text()) <= 0 ||
        ParseLeadingNumber(AngleText()) <= 0)
        return ShowProgramMessage(kFillBothAboveZeroMessage);
    GageBlock.SetText(kCalculatingText);
    if (optAngle.Value())
        WriteHeight();
    else
        WriteIncline();
}

// In height mode the box is returned as typed even with Entering DMS checked, so a height is never
// converted.
std::string frmSinePlate::AngleText() const {
    return optAngle.Value() && chkDMSsine.Value() == 1 ? DMStoDD(AngleIncline.Text()) : AngleIncline.Text();
}

void frmSinePlate::WriteHeight() {
    const double height =
        SineBarHeight(ParseLeadingNumber(SinePlateLength.Text()), ParseLeadingNumber(AngleText()));
    GageBlock.SetText("Gage Block Height= " + RoundedText(height, gDecPlace));
}

void frmSinePlate::WriteIncline() {
    const double height = ParseLeadingNumber(AngleIncline.Text());
    const double length = ParseLeadingNumber(SinePlateLength.Text());
    // Example: a height of 2.5 on a length of 5 gives a ratio of 0.5 and an incline of 30 degrees.
    // A height of 5 on that length would be refused here.
    if (height >= length) return RefuseAnswer(GageBlock, kHeightTooLarge);
    // The DMS line is built from the text already rounded to 6 places, so both lines describe the
    // same value.
    const std::string angle = RoundedText(ArcSinDeg(height / length), 6);
    GageBlock.SetText("Incline of Angle DD= " + angle + kNewLine + "Incline of Angle DMS= " + DDtoDMS(angle));
}

// The Entering options and the DMS check keep their settings.
void frmSinePlate::Command2_Click() {
    SinePlateLength.SetText("");
    AngleIncline.SetText("");
    GageBlock.SetText("");
}

void frmSinePlate::Command3_Click() {
    ShowForm(TheForm<frmSinePlateView>());
}

FENROW_REGISTER_FORM(frmSinePlate);
