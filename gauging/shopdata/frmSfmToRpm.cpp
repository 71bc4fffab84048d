/*
 * Finds spindle RPM from a surface speed and a diameter, or surface speed from an RPM and a
 * diameter. The option buttons only rename the first input row, and txtSfm holds whichever speed
 * is typed. Calculate asks SurfaceSpeedRefusal about both texts and shows any message. Otherwise
 * it writes SurfaceSpeedAnswer into lblRpm, with optRpm choosing the direction.
 */
#include "gauging/shopdata/frmSfmToRpm.h"

#include "common/Messages.h"
#include "common/ShopAnswer.h"
#include "forms/Runtime.h"
#include "gauging/shopdata/SpeedsAndFeeds.h"

frmSfmToRpm::frmSfmToRpm() : Form("frmSfmToRpm") {
    SetCaption("SFM<-->RPM");
    SetClientSize(4800, 3060);

    Frame1.SetCaption("Find");
    Frame1.Move(240, 240, 4320, 615);
    optRpm.SetContainer(Frame1);
    optRpm.SetCaption("RPM");
    optRpm.Move(480, 255, 1215, 255);
    // RPM is found first, so the constructor's surface-speed caption for the first row already
    // matches.
    optRpm.SetValue(true);
    optSfm.SetContainer(Frame1);
    optSfm.SetCaption("SFM");
    optSfm.Move(2280, 255, 1215, 255);

    forms::PlaceCaptionedRows(
        {{Label2, txtSfm, "Surface Feet Per Minute"}, {Label1, txtDia, "Cutter Size or Diameter"}}, 1080,
        2280, 1920);
    lblRpm.Move(240, 1980, 4320, 285);

    Command2.SetCaption("Clear All");
    Command2.Move(240, 2460, 1215, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(3345, 2460, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    optRpm.OnClick([this] { optRpm_Click(); });
    optSfm.OnClick([this] { optSfm_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmSfmToRpm::optRpm_Click() {
    // When RPM is wanted the first box holds surface feet, and when SFM is wanted it holds the
    // spindle speed.
    if (optRpm.Value()) Label2.SetCaption("Surface Feet Per Minute");
}

void frmSfmToRpm::optSfm_Click() {
    if (optSfm.Value()) Label2.SetCaption("Revolutions Per Minute");
}

void frmSfmToRpm::Command1_Click() {
    const std::string refusal = SurfaceSpeedRefusal(txtSfm.Text(), txtDia.Text());
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    // lblRpm is a text box and receives the answer for either direction.
    WriteAnswer(lblRpm, SurfaceSpeedAnswer(optRpm.Value(), txtSfm.Text(), txtDia.Text()));
}

void frmSfmToRpm::Command2_Click() {
    txtDia.SetText("");
    txtSfm.SetText("");
    lblRpm.SetText("");
}

FENROW_REGISTER_FORM(frmSfmToRpm);
