/*
 * Runs the true position window. Calculate reads the X and Y differences, gets TruePosition from
 * them, rounds it half-even to the set decimal places and writes it. A result that is not finite
 * is refused rather than written.
 */
#include "gauging/tapers/frmTruePos.h"

#include <cmath>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/tapers/InspectionFormulas.h"

frmTruePos::frmTruePos() : Form("frmTruePos") {
    SetCaption("True Position");
    SetClientSize(4560, 2400);

    forms::PlaceCaptionedRows({{Label1, txtXpos, "X Diff"}, {Label2, txtYpos, "Y Diff"}}, 300, 960, 1920);
    Image1.SetStretch(false);
    Image1.Move(3450, 240, 870, 870);
    Image1.SetPicture("tapers_crosshair.svg");
    txtTPosAns.Move(240, 1200, 4080, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 1740, 1335, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(2985, 1740, 1335, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

// Any text is taken: the signs of the deviations do not matter and empty boxes read as 0.
void frmTruePos::Command1_Click() {
    // Rounding happens before the finite check and before NumberToText, so the shown digits follow
    // gDecPlace.
    const double position = RoundHalfEven(
        TruePosition(ParseLeadingNumber(txtXpos.Text()), ParseLeadingNumber(txtYpos.Text())), gDecPlace);
    if (!std::isfinite(position)) return RefuseNoSolution(txtTPosAns);
    txtTPosAns.SetText("True Position= " + NumberToText(position));
}

// Empties both entries and the answer; with empty boxes, the next Calculate reads both values as
// 0.
void frmTruePos::Command2_Click() {
    txtXpos.SetText("");
    txtYpos.SetText("");
    txtTPosAns.SetText("");
}

FENROW_REGISTER_FORM(frmTruePos);
