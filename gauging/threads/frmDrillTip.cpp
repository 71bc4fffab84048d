/*
 * The drill tip compensation window. Calculate hands the diameter, angle and flat texts to
 * DrillTipCompensation and shows the answer or refusal in the answer box. Image opens the diagram
 * window.
 */
#include "gauging/threads/frmDrillTip.h"

#include "common/WindowOps.h"
#include "gauging/threads/DrillTip.h"
#include "gauging/threads/ShopLayout.h"
#include "gauging/threads/frmDrillCompView.h"

frmDrillTip::frmDrillTip() : Form("frmDrillTip") {
    SetCaption("Drill Tip Compensation");
    SetClientSize(4320, 2640);
    forms::PlaceCaptionedRows({{Label1, txtDrillDiam, "Drill Diameter"},
                               {Label2, txtDrillAngle, "Included Angle"},
                               {Label3, txtDrillFlat, "Drill Tip Flat Diam."}},
                              300, 1560, 2160);
    txtDrillCompAns.Move(240, 1560, 3840, 285);
    PlaceButtonRow({{Command1, "Calculate"}, {Command2, "Clear All"}, {Command3, "Image"}}, 2040, 3840);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmDrillTip::Command1_Click() {
    // The arguments must stay in the declared order of diameter, angle, flat; swapped boxes would
    // still compute, but with the wrong values.
    ShowAnswer(txtDrillCompAns,
               DrillTipCompensation(txtDrillDiam.Text(), txtDrillAngle.Text(), txtDrillFlat.Text()));
}

void frmDrillTip::Command2_Click() {
    // Clears the answer box with the entries, so no old answer stays beside empty fields.
    for (forms::TextBox* box : {&txtDrillDiam, &txtDrillAngle, &txtDrillFlat, &txtDrillCompAns})
        box->SetText("");
}

void frmDrillTip::Command3_Click() {
    ShowForm(TheForm<frmDrillCompView>());
}

FENROW_REGISTER_FORM(frmDrillTip);
