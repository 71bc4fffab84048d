/*
 * Finds the largest gauge pin that fits inside a diamond from its two point-to-point dimensions.
 * Calculate puts the calculating text in the answer box and parses the leading number of each
 * side. A zero side gets a refusal in the box, and otherwise the box receives PinInDiamond rounded
 * to gDecPlace. Clear All empties the inputs and the answer, and Image opens the frmPinView
 * diagram.
 */
#include "gauging/tapers/frmPinInaDiamond.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/ShopAnswer.h"
#include "common/WindowOps.h"
#include "gauging/tapers/InspectionFormulas.h"
#include "gauging/tapers/frmPinView.h"

frmPinInaDiamond::frmPinInaDiamond() : Form("frmPinInaDiamond") {
    SetCaption("Gage Pin In A Diamond Shape");
    SetClientSize(4560, 2400);

    forms::PlaceCaptionedRows({{Label1, txtDiamond1, "Side One"}, {Label2, txtDiamond2, "Side Two"}}, 300,
                              1440, 2520);
    txtDiamondAns.Move(240, 1200, 4080, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 1740, 1215, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1672, 1740, 1215, 375);
    Command3.SetCaption("Image");
    Command3.Move(3105, 1740, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

// Either side may be negative (the diameter then takes the sign of their product), never zero.
void frmPinInaDiamond::Command1_Click() {
    // Set first, so both a refusal and the answer replace this text in the same box.
    txtDiamondAns.SetText(kCalculatingText);
    const double side1 = ParseLeadingNumber(txtDiamond1.Text());
    const double side2 = ParseLeadingNumber(txtDiamond2.Text());
    // Rejected before PinInDiamond, whose b / a and 1 / sin would otherwise divide by a zero side.
    if (side1 == 0 || side2 == 0) return RefuseAnswer(txtDiamondAns, kFillBothAboveZeroMessage);
    // For example, sides 3 and 4 give half diagonals 1.5 and 2, a sine of 0.8 and a cosecant of
    // 1.25. The diameter is then 2 * (1.5 / 1.25) = 2.4.
    WriteAnswer(txtDiamondAns, PinInDiamond(side1, side2, gDecPlace));
}

void frmPinInaDiamond::Command2_Click() {
    txtDiamond1.SetText("");
    txtDiamond2.SetText("");
    txtDiamondAns.SetText("");
}

void frmPinInaDiamond::Command3_Click() {
    // Opens the single pin diagram form that TheForm returns.
    ShowForm(TheForm<frmPinView>());
}

FENROW_REGISTER_FORM(frmPinInaDiamond);
