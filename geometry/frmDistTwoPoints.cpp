/*
 * Builds the Distance Between Two Points window. Calculate requires all four coordinate boxes to
 * be filled and to pass IsNumericInput, then writes the text that CalcDistTwoPoints returns
 * straight into the answer box. The Image button opens the matching diagram window.
 */
#include "geometry/frmDistTwoPoints.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/PointsAndLines.h"
#include "geometry/frmDistancetwoPointsView.h"

namespace {
constexpr const char* kFillAllMessage = "Error, Please fill all four data fields.";
constexpr const char* kInvalidDataMessage = "Error, Invalid data in one or more data fields.";
}  // namespace

frmDistTwoPoints::frmDistTwoPoints() : Form("frmDistTwoPoints") {
    SetCaption("Distance Between Two Points");
    SetClientSize(3480, 3570);
    Label1.SetCaption("X1");
    Label1.Move(480, 315, 375, 255);
    txtX1D.Move(960, 285, 2220, 285);
    Label2.SetCaption("Y1");
    Label2.Move(480, 735, 375, 255);
    txtY1D.Move(960, 705, 2220, 285);
    Label3.SetCaption("X2");
    Label3.Move(480, 1155, 375, 255);
    txtX2D.Move(960, 1125, 2220, 285);
    Label4.SetCaption("Y2");
    Label4.Move(480, 1575, 375, 255);
    txtY2D.Move(960, 1545, 2220, 285);
    txtDisTwoPointsAns.SetMultiLine(true);
    txtDisTwoPointsAns.Move(300, 2010, 2880, 735);
    Command2.SetCaption("Clear All");
    Command2.Move(300, 2925, 900, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(1290, 2925, 900, 375);
    Command3.SetCaption("Image");
    Command3.Move(2280, 2925, 900, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmDistTwoPoints::Command1_Click() {
    // The four texts are copied once and shared by both checks, with empty boxes tested first.
    const std::array<std::string, 4> texts{txtX1D.Text(), txtY1D.Text(), txtX2D.Text(), txtY2D.Text()};
    if (std::ranges::any_of(texts, &std::string::empty)) {
        ShowProgramMessage(kFillAllMessage);
        return;
    }
    // IsNumericInput must return exactly 1 for each text, and any other result counts as invalid.
    if (!std::ranges::all_of(texts, [](const std::string& text) { return IsNumericInput(text) == 1; })) {
        ShowProgramMessage(kInvalidDataMessage);
        return;
    }
    txtDisTwoPointsAns.SetText("Calculating...");
    // The arguments go as X1, X2, Y1, Y2, which is not the order of the boxes on screen.
    txtDisTwoPointsAns.SetText(
        CalcDistTwoPoints(ParseLeadingNumber(txtX1D.Text()), ParseLeadingNumber(txtX2D.Text()),
                          ParseLeadingNumber(txtY1D.Text()), ParseLeadingNumber(txtY2D.Text())));
}

void frmDistTwoPoints::Command2_Click() {
    // The answer box is cleared along with all four coordinates.
    txtX1D.SetText("");
    txtY1D.SetText("");
    txtX2D.SetText("");
    txtY2D.SetText("");
    txtDisTwoPointsAns.SetText("");
}

void frmDistTwoPoints::Command3_Click() {
    ShowForm(TheForm<frmDistancetwoPointsView>());
}

FENROW_REGISTER_FORM(frmDistTwoPoints);
