/*
 * Builds the tap drill window and routes each control's click to its handler. Form_Load sets the
 * starting choices. The two check box handlers keep metric and numbered taps from both being on,
 * and they relabel the entries. Calculate copies the entries into a TapEntries and shows what
 * TapDrillAnswer returns. Clear All empties the four text boxes, and Help opens the recommendation
 * window.
 */
#include "gauging/threads/frmTap.h"

#include <array>

#include "common/WindowOps.h"
#include "gauging/threads/ShopLayout.h"
#include "gauging/threads/TapDrill.h"
#include "gauging/threads/frmTapHelp.h"

frmTap::frmTap() : Form("frmTap") {
    SetCaption("Tap Drill Size");
    SetClientSize(4320, 3960);

    // Field1994 gets an empty caption here; Form_Load gives it "Tap Diameter" before the entries
    // are used.
    forms::PlaceCaptionedRows(
        {{Label1273, txtPitch, "TPI"}, {Field1994, txtTapSize, ""}, {Label3, txtPercent, "% Full Thread"}},
        300, 1560, 2160);
    txtTapAns.SetMultiLine(true);
    txtTapAns.Move(240, 1620, 3840, 660);
    Label1.SetCaption("Using-->");
    Label1.SetAlignment(forms::Alignment::Right);
    Label1.Move(240, 2490, 1560, 255);
    popTypeTap.Move(1920, 2460, 2160, 315);
    popTypeTap.AddItem("Cutting Tap");
    popTypeTap.AddItem("Forming Tap");
    chkMetTap.SetCaption("Metric Tap");
    chkMetTap.Move(240, 2940, 1800, 285);
    chkTapNo.SetCaption("Using Tap #");
    chkTapNo.Move(2280, 2940, 1800, 285);

    PlaceButtonRow({{Command1, "Calculate"}, {Command2, "Clear All"}, {Command3, "Help"}}, 3420, 3840);

    chkMetTap.OnClick([this] { chkMetTap_Click(); });
    chkTapNo.OnClick([this] { chkTapNo_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmTap::Form_Load() {
    // The list starts on the cutting tap and the percent on 75, the middle of the three
    // percentages the help window recommends.
    popTypeTap.SetListIndex(kCuttingTap);
    Field1994.SetCaption("Tap Diameter");
    txtPercent.SetText("75");
}

// A metric tap has no number: turning it on turns "Using Tap #" off (its handler runs) before the
// captions are set.
void frmTap::chkMetTap_Click() {
    if (chkMetTap.Value() == 1) {
        chkTapNo.SetValue(0);
        Field1994.SetCaption("Tap Diameter");
        Label1273.SetCaption("Pitch");
    } else {
        Label1273.SetCaption("TPI");
    }
}

// Numbered taps are inch taps, given in threads per inch.
void frmTap::chkTapNo_Click() {
    if (chkTapNo.Value() == 1) {
        Field1994.SetCaption("Tap #");
        chkMetTap.SetValue(0);
    } else {
        Field1994.SetCaption("Tap Diameter");
    }
    Label1273.SetCaption("TPI");
}

void frmTap::Command1_Click() {
    // The entries go over as raw texts, so reading and checking the numbers is left to
    // TapDrillAnswer; only the check boxes and the list are turned into values here.
    TapEntries entries;
    entries.pitch = txtPitch.Text();
    entries.tapSize = txtTapSize.Text();
    entries.percent = txtPercent.Text();
    entries.metric = chkMetTap.Value() == 1;
    entries.tapNumber = chkTapNo.Value() == 1;
    entries.tapType = popTypeTap.ListIndex();
    ShowAnswer(txtTapAns, TapDrillAnswer(entries));
}

void frmTap::Command2_Click() {
    // The type list and both check boxes keep their state, so the next calculation uses the same
    // kind of tap.
    for (forms::TextBox* box : {&txtPercent, &txtPitch, &txtTapSize, &txtTapAns}) box->SetText("");
}

void frmTap::Command3_Click() {
    ShowForm(TheForm<frmTapHelp>());
}

FENROW_REGISTER_FORM(frmTap);
