/*
 * The countersink window. Calculate sends the three boxes to SolveCountersink and writes the
 * solved value into the box it reports as empty.
 */
#include "gauging/threads/frmCounterSink.h"

#include "common/Messages.h"
#include "common/WindowOps.h"
#include "gauging/threads/Countersink.h"
#include "gauging/threads/ShopLayout.h"
#include "gauging/threads/frmCounterView.h"

frmCounterSink::frmCounterSink() : Form("frmCounterSink") {
    SetCaption("Countersink");
    SetClientSize(4320, 2160);
    forms::PlaceCaptionedRows({{Label1, txtAngle, "Included Angle"},
                               {Label2, txtDiameter, "Diameter"},
                               {Label3, txtDepth, "Depth"}},
                              300, 1560, 2160);
    PlaceButtonRow({{Command1, "Calculate"}, {Command2, "Clear All"}, {Command3, "Image"}}, 1560, 3840);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmCounterSink::Command1_Click() {
    const CountersinkAnswer solved = SolveCountersink({txtAngle.Text(), txtDiameter.Text(), txtDepth.Text()});
    if (solved.answer.Refused()) {
        ShowProgramMessage(solved.answer.refusal);
        // When askAgain is set, the focus moves to the diameter box for a new entry.
        if (solved.askAgain) txtDiameter.SetFocus();
        return;
    }
    // emptyBox indexes this array, so the order angle, diameter, depth is what its values mean
    // here.
    forms::TextBox* const boxes[] = {&txtAngle, &txtDiameter, &txtDepth};
    boxes[solved.emptyBox]->SetText(solved.answer.text);
}

void frmCounterSink::Command2_Click() {
    // Clears only the three entry boxes, since the answer is written into one of them.
    for (forms::TextBox* box : {&txtAngle, &txtDiameter, &txtDepth}) box->SetText("");
}

void frmCounterSink::Command3_Click() {
    ShowForm(TheForm<frmCounterView>());
}

FENROW_REGISTER_FORM(frmCounterSink);
