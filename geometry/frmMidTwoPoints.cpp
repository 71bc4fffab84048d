/*
 * A window that takes two points as four typed numbers and shows the point halfway between them.
 * The constructor lays out four labelled boxes, a multi-line answer box and three buttons, then
 * binds each button to its handler. Calculate checks the boxes, parses them and writes
 * CalcMidTwoPoints's result into the answer box. Clear All empties every box, and Image opens the
 * frmMiddleView diagram.
 */
#include "geometry/frmMidTwoPoints.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/PointsAndLines.h"
#include "geometry/frmMiddleView.h"

namespace {
constexpr const char* kFillAllMessage = "Error, Please fill all four data fields.";
constexpr const char* kInvalidDataMessage = "Error, Invalid data in one or more data fields.";
}  // namespace

frmMidTwoPoints::frmMidTwoPoints() : Form("frmMidTwoPoints") {
    SetCaption("Middle of Two Points");
    SetClientSize(3480, 3570);
    Label1.SetCaption("X1");
    // Each label sits 30 below its box's top, and rows step down by 420: the X1 box is at 285 and
    // the Y1 box at 705.
    Label1.Move(480, 315, 375, 255);
    txtX1M.Move(960, 285, 2220, 285);
    Label2.SetCaption("Y1");
    Label2.Move(480, 735, 375, 255);
    txtY1M.Move(960, 705, 2220, 285);
    Label3.SetCaption("X2");
    Label3.Move(480, 1155, 375, 255);
    txtX2M.Move(960, 1125, 2220, 285);
    Label4.SetCaption("Y2");
    Label4.Move(480, 1575, 375, 255);
    txtY2M.Move(960, 1545, 2220, 285);
    txtMidTwoPointsAns.SetMultiLine(true);
    txtMidTwoPointsAns.Move(300, 2010, 2880, 735);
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

void frmMidTwoPoints::Command1_Click() {
    const std::array<std::string, 4> texts{txtX1M.Text(), txtY1M.Text(), txtX2M.Text(), txtY2M.Text()};
    // Empty boxes are reported before invalid ones, so a blank X1 beside a non-numeric Y1 gets
    // only the fill-all message.
    if (std::ranges::any_of(texts, &std::string::empty)) {
        ShowProgramMessage(kFillAllMessage);
        return;
    }
    // Only an IsNumericInput result of exactly 1 counts as accepted; any other return value
    // rejects the text.
    if (!std::ranges::all_of(texts, [](const std::string& text) { return IsNumericInput(text) == 1; })) {
        ShowProgramMessage(kInvalidDataMessage);
        return;
    }
    txtMidTwoPointsAns.SetText("Calculating...");
    txtMidTwoPointsAns.SetText(
        CalcMidTwoPoints(ParseLeadingNumber(txtX1M.Text()), ParseLeadingNumber(txtY1M.Text()),
                         ParseLeadingNumber(txtX2M.Text()), ParseLeadingNumber(txtY2M.Text())));
}

void frmMidTwoPoints::Command2_Click() {
    txtX1M.SetText("");
    txtY1M.SetText("");
    txtX2M.SetText("");
    txtY2M.SetText("");
    txtMidTwoPointsAns.SetText("");
}

void frmMidTwoPoints::Command3_Click() {
    ShowForm(TheForm<frmMiddleView>());
}

FENROW_REGISTER_FORM(frmMidTwoPoints);
