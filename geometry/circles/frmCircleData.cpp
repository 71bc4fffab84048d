/*
 * Builds the Circle Data window, where one of two boxes holds the given value and the Find list
 * picks the measure wanted. The two captions switch with the list between radius and diameter or
 * area and circumference. Calculate needs exactly one filled box. It passes the measure, which box
 * was used and the parsed value to SolveCircleData. It writes the labelled answer rounded to
 * gDecPlace places, or refuses when no value comes back.
 */
#include "geometry/circles/frmCircleData.h"

#include <array>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/circles/CircleData.h"

namespace {

const std::string kFillOneField = "Error, You must fill one data field.";
const std::string kFillOnlyOneField = "Error, Please fill only one data field.";

// The labels are indexed by the Find list position, so they must follow the list order.
const std::array<const char*, 4> kAnswerLabels = {"Radius= ", "Diameter= ", "Circumference= ", "Area= "};

}  // namespace

frmCircleData::frmCircleData() : Form("frmCircleData") {
    SetCaption("Circle Data");
    SetClientSize(3960, 2700);

    // lblCd1 captions the upper box, txtInput2, and lblCd2 captions the lower box, txtInput.
    lblCd1.SetCaption("Label1");
    lblCd1.SetAlignment(forms::Alignment::Right);
    lblCd1.Move(240, 330, 1320, 255);
    txtInput2.Move(1680, 300, 2040, 285);
    lblCd2.SetCaption("Label2");
    lblCd2.SetAlignment(forms::Alignment::Right);
    lblCd2.Move(240, 750, 1320, 255);
    txtInput.Move(1680, 720, 2040, 285);

    Label1.SetCaption("Find-->");
    Label1.SetAlignment(forms::Alignment::Right);
    Label1.Move(240, 1170, 1320, 255);
    pupList.SetStyle(forms::ComboStyle::DropDownList);
    for (const char* item : {"Radius", "Diameter", "Circumference", "Area "}) pupList.AddItem(item);
    pupList.Move(1680, 1140, 2040, 315);

    lblAns2.SetAlignment(forms::Alignment::Center);
    lblAns2.SetLocked(true);
    lblAns2.Move(240, 1635, 3480, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 2100, 1215, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(2505, 2100, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    pupList.OnClick([this] { pupList_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmCircleData::Form_Load() {
    pupList.SetListIndex(kCircleRadius);
}

void frmCircleData::pupList_Click() {
    const int index = pupList.ListIndex();
    // To find circumference or area, the boxes take radius or diameter. For any other index,
    // including -1, they take area or circumference.
    const bool fromRadiusOrDiameter = index == kCircleCircumference || index == kCircleArea;
    lblCd1.SetCaption(fromRadiusOrDiameter ? "Radius" : "Area");
    lblCd2.SetCaption(fromRadiusOrDiameter ? "Diameter" : "Circumference");
}

void frmCircleData::Command1_Click() {
    const bool lowerFilled = !txtInput.Text().empty();
    const bool upperFilled = !txtInput2.Text().empty();
    if (!lowerFilled && !upperFilled) return ShowProgramMessage(kFillOneField);
    if (lowerFilled && upperFilled) return ShowProgramMessage(kFillOnlyOneField);

    const int target = pupList.ListIndex();
    if (target < 0 || target >= static_cast<int>(kAnswerLabels.size())) return;
    // The solver is told which box was filled, so its meaning follows the captions that
    // pupList_Click set.
    const CircleBox given = lowerFilled ? CircleBox::Lower : CircleBox::Upper;
    const double value = ParseLeadingNumber(lowerFilled ? txtInput.Text() : txtInput2.Text());
    const auto x = SolveCircleData(static_cast<CircleMeasure>(target), given, value);
    // An empty result means no solution, and the answer box shows the refusal.
    if (!x) return RefuseNoSolution(lblAns2);
    lblAns2.SetText(kAnswerLabels[target] + RoundedText(*x, gDecPlace));
}

void frmCircleData::Command2_Click() {
    txtInput.SetText("");
    txtInput2.SetText("");
    lblAns2.SetText("");
}

FENROW_REGISTER_FORM(frmCircleData);
