/*
 * Builds the Polar Coordinates window, which converts in either direction relative to a present X
 * and Y position that starts at 0,0. Calculate needs all four boxes filled and numeric, then hands
 * off to ConvertPolarToRectangular or ConvertRectangularToPolar as the list chooses. Each of these
 * writes its result lines into the locked answer box. The list also relabels the two input rows.
 * The DMS check box is read only when converting polar to rectangular.
 */
#include "geometry/circles/frmPolar.h"

#include <cmath>

#include "common/AngleText.h"
#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/circles/PolarCoordinates.h"
#include "geometry/circles/frmPolarView.h"

namespace {

const std::string kInvalidData = "Error, Invalid data entered";

// The values match the order in which the two popPolar items are added.
enum PolarMode { kPolarToRectangular = 0, kRectangularToPolar };

std::string DegreesText(double angle) {
    return FormatByPattern(angle, "####0.000000");
}

// The angle is rounded to 6 places before conversion, matching the six decimals DegreesText shows.
std::string DmsText(double angle) {
    return DDtoDMS(RoundedText(angle, 6));
}

}  // namespace

frmPolar::frmPolar() : Form("frmPolar") {
    SetCaption("Polar Coordinates");
    SetClientSize(4320, 5100);

    forms::PlaceCaptionedRows({{Label2, txtXPolarPresent, "Present X Pos"},
                               {Label3, txtYPolarPresent, "Present Y Pos"},
                               {Label1214, txtPolarInput1, "Distance"},
                               {Label1215, txtPolarInput2, "Angle"}},
                              300, 1320, 2400);
    // Both the present position boxes start at 0, and Clear All sets them back to 0 rather than
    // leaving them empty.
    txtXPolarPresent.SetText("0");
    txtYPolarPresent.SetText("0");

    Label1.SetCaption("Type-->");
    Label1.SetAlignment(forms::Alignment::Right);
    Label1.Move(240, 2010, 1320, 255);
    popPolar.SetStyle(forms::ComboStyle::DropDownList);
    popPolar.AddItem("Polar to Rectangular");
    popPolar.AddItem("Rectangular to Polar");
    popPolar.Move(1680, 1980, 2400, 315);

    txtPolarAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtPolarAns.SetLocked(true);
    txtPolarAns.Move(240, 2460, 3840, 1500);
    chkDMSpolar.SetCaption("Entering DMS");
    chkDMSpolar.Move(240, 4080, 1695, 285);

    Command2.SetCaption("Clear All");
    Command2.Move(240, 4530, 1215, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(1552, 4530, 1215, 375);
    Command3.SetCaption("Image");
    Command3.Move(2865, 4530, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    popPolar.OnClick([this] { popPolar_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmPolar::Form_Load() {
    popPolar.SetListIndex(kPolarToRectangular);
}

void frmPolar::popPolar_Click() {
    switch (popPolar.ListIndex()) {
        case kPolarToRectangular:
            Label1214.SetCaption("Distance");
            Label1215.SetCaption("Angle");
            break;
        case kRectangularToPolar:
            Label1214.SetCaption("X Axis");
            Label1215.SetCaption("Y Axis");
            break;
        default:
            break;
    }
}

void frmPolar::Command1_Click() {
    const forms::TextBox* inputs[] = {&txtPolarInput1, &txtPolarInput2, &txtXPolarPresent, &txtYPolarPresent};
    // Every box is checked for emptiness before any is checked for numbers, so a missing value is
    // reported ahead of a bad one.
    for (const forms::TextBox* box : inputs)
        if (box->Text().empty()) return ShowProgramMessage(kFillAllFieldsMessage);
    for (const forms::TextBox* box : inputs)
        if (IsNumericInput(box->Text()) != 1) return ShowProgramMessage(kInvalidData);

    switch (popPolar.ListIndex()) {
        case kPolarToRectangular:
            return ConvertPolarToRectangular();
        case kRectangularToPolar:
            return ConvertRectangularToPolar();
        default:
            return;
    }
}

void frmPolar::ConvertPolarToRectangular() {
    txtPolarAns.SetText(kCalculatingText);
    const std::string& angleText = txtPolarInput2.Text();
    // Only the angle can be in DMS, and the raw typed text is what goes to DMStoDD.
    const double angle = ParseLeadingNumber(chkDMSpolar.Value() == 1 ? DMStoDD(angleText) : angleText);
    const RectangularPosition point = PolarToRectangular(ParseLeadingNumber(txtXPolarPresent.Text()),
                                                         ParseLeadingNumber(txtYPolarPresent.Text()),
                                                         ParseLeadingNumber(txtPolarInput1.Text()), angle);
    // The values are rounded before the finiteness check, and an infinite or NaN result is refused
    // instead of written.
    const double x = RoundHalfEven(point.x, gDecPlace), y = RoundHalfEven(point.y, gDecPlace);
    if (!AllFinite({x, y})) return RefuseNoSolution(txtPolarAns);
    txtPolarAns.SetText("X= " + NumberToText(x) + kNewLine + "Y= " + NumberToText(y));
}

void frmPolar::ConvertRectangularToPolar() {
    txtPolarAns.SetText(kCalculatingText);
    const std::optional<PolarPosition> polar = RectangularToPolar(
        ParseLeadingNumber(txtXPolarPresent.Text()), ParseLeadingNumber(txtYPolarPresent.Text()),
        ParseLeadingNumber(txtPolarInput1.Text()), ParseLeadingNumber(txtPolarInput2.Text()));
    // An empty result means no polar answer, and the refusal is shown instead.
    if (!polar) return RefuseNoSolution(txtPolarAns);
    const double radius = RoundHalfEven(polar->radius, gDecPlace);
    // The radius is shown as an absolute value. The bracketed lines give otherWayAngle, the same
    // direction counted the other way, in both DD and DMS.
    txtPolarAns.SetText("Radius= " + NumberToText(std::fabs(radius)) + kNewLine + "Angle DD= " +
                        DegreesText(polar->angle) + kNewLine + "Angle DMS= " + DmsText(polar->angle) +
                        kNewLine + "[ Angle DD= " + DegreesText(polar->otherWayAngle) + " ]" + kNewLine +
                        "[ Angle DMS= " + DmsText(polar->otherWayAngle) + " ]");
}

void frmPolar::Command2_Click() {
    txtPolarInput1.SetText("");
    txtPolarInput2.SetText("");
    txtPolarAns.SetText("");
    txtYPolarPresent.SetText("0");
    txtXPolarPresent.SetText("0");
}

void frmPolar::Command3_Click() {
    ShowForm(TheForm<frmPolarView>());
}

FENROW_REGISTER_FORM(frmPolar);
