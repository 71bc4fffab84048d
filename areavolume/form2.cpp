/*
 * Builds the input window of five caption and box rows, an answer box and three buttons.
 * ShowRowsFor, called from the list window, shows only the rows the selected shape uses. Calculate
 * passes the five box texts and the list's selected index to CalculateShape. It writes the outcome
 * through ShowAnswer, after the polygon notice when the outcome asks for it. Clear All empties
 * every box, hidden ones included.
 */
#include "areavolume/form2.h"

#include <array>

#include "areavolume/HandbookNote.h"
#include "areavolume/form1.h"
#include "common/Messages.h"
#include "common/ShopAnswer.h"
#include "common/WindowOps.h"

namespace {

const std::string kPolygonNotice =
    "All three data items you entered must be correct or else you will get an inaccurate answer.";
const std::string kPolygonNoticeTitle = "IMPORTANT MESSAGE";

constexpr int kRowsTop = 690;
// Row tops step by the pitch: row 4 starts at 690 + 4 * 405 = 2310 and, 285 high, ends at 2595,
// above the answer box at 2760.
constexpr int kRowPitch = 405;

}  // namespace

form2::form2() : Form("form2") {
    SetCaption("Area / Volume");
    SetClientSize(4800, 5475);
    // Beside the shape list, which stays in sight for the next pick.
    SetStartUpPosition(forms::StartPosition::BesideOpener);

    lblType.SetFont({.name = "Arial", .points = 12, .bold = true});
    lblType.SetAlignment(forms::Alignment::Center);
    lblType.Move(240, 180, 4320, 360);

    const auto captions = Captions();
    const auto boxes = Boxes();
    for (int row = 0; row < kInputBoxes; ++row) {
        const int top = kRowsTop + row * kRowPitch;
        // Each caption holds its own name until ShowRowsFor names the row for a shape.
        captions[row]->SetCaption("Label" + std::to_string(row + 1));
        captions[row]->SetAlignment(forms::Alignment::Right);
        captions[row]->Move(240, top + 30, 2040, 255);
        boxes[row]->Move(2400, top, 2160, 285);
    }

    txtAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtAns.Move(240, 2760, 4320, 1185);

    Command1.SetCaption("Calculate");
    Command1.Move(1672, 4080, 1455, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1672, 4530, 1455, 375);
    Command3.SetPicture(kNotePicture);
    Command3.Move(3960, 4815, 600, 480);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

// The shape is read from the list at every press: closing the list leaves nothing selected, and then
// Calculate does nothing.
void form2::Command1_Click() {
    const int shape = TheForm<form1>().lstArea.ListIndex();
    if (!IsShape(shape)) return;
    const ShapeOutcome outcome = CalculateShape(shape, Inputs());
    if (outcome.polygonNoticeFirst)
        ShowMessageBox(kPolygonNotice, forms::kOkExclamation, kPolygonNoticeTitle);
    ShowAnswer(txtAns, outcome.answer);
}

void form2::Command2_Click() {
    ClearBoxes();
}

void form2::Command3_Click() {
    ShowHandbookNote();
}

void form2::ClearBoxes() {
    // Hidden boxes are emptied too, since Count reads all five boxes and stale text would count
    // toward the next shape.
    for (forms::TextBox* box : Boxes()) box->SetText("");
    txtAns.SetText("");
}

// Only the Trapezium names the fifth row; under every other shape that caption keeps its last text,
// unseen.
void form2::ShowRowsFor(const ShapeEntry& entry) {
    const auto captions = Captions();
    const auto boxes = Boxes();
    for (int row = 0; row < kInputBoxes; ++row) captions[row]->SetVisible(row < entry.shownBoxes);
    for (int row = 0; row < kInputBoxes; ++row) boxes[row]->SetVisible(row < entry.shownBoxes);
    // Rows 1 to 4 get the shape's caption when shown and the empty text when hidden.
    for (int row = 0; row < kInputBoxes - 1; ++row)
        captions[row]->SetCaption(row < entry.shownBoxes ? entry.captions[row] : "");
    if (entry.shownBoxes == kInputBoxes) Label5.SetCaption(entry.captions[kInputBoxes - 1]);
}

std::array<forms::Label*, kInputBoxes> form2::Captions() {
    return {&Label1, &Label2, &Label3, &Label4, &Label5};
}

std::array<forms::TextBox*, kInputBoxes> form2::Boxes() {
    return {&Text1, &Text2, &Text3, &Text4, &Text5};
}

BoxTexts form2::Inputs() const {
    // Texts go on as typed; turning them into numbers is left to ShapeInputs.
    return {Text1.Text(), Text2.Text(), Text3.Text(), Text4.Text(), Text5.Text()};
}

FENROW_REGISTER_FORM(form2);
