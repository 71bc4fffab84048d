/*
 * Builds and drives the shared four-box window for two-point calculations. The constructor names
 * the boxes from BoxNames, stores the calculation and diagram function pointers, lays out the
 * controls and binds the three buttons. Calculate validates through PointBoxesAccepted, parses the
 * boxes and hands (x1, y1, x2, y2) to the stored calculation, whose answer goes to ShowAnswer.
 * Image only calls the stored diagram.
 */
#include "geometry/points/TwoPointWindow.h"

#include <array>
#include <utility>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "geometry/points/PointEntry.h"
#include "geometry/points/PointsAndLines.h"

namespace {
constexpr const char* kInvalidDataMessage = "Error, Invalid data in one or more data fields.";
}  // namespace

TwoPointWindow::TwoPointWindow(std::string name, const std::string& caption, const BoxNames& names,
                               Calculation calculation, Diagram diagram)
    : Form(std::move(name)),
      X1Box(*this, names.x1),
      Y1Box(*this, names.y1),
      X2Box(*this, names.x2),
      Y2Box(*this, names.y2),
      AnswerBox(*this, names.answer),
      calculation_(calculation),
      diagram_(diagram) {
    SetCaption(caption);
    SetClientSize(3480, 3570);
    LayOut();
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void TwoPointWindow::LayOut() {
    const std::array<forms::Label*, 4> labels{&Label1, &Label2, &Label3, &Label4};
    const std::array<forms::TextBox*, 4> boxes{&X1Box, &Y1Box, &X2Box, &Y2Box};
    // Being static, one table of captions serves every window built from this class.
    static const std::array<const char*, 4> kSymbols{"X1", "Y1", "X2", "Y2"};
    for (std::size_t row = 0; row < kSymbols.size(); ++row) {
        // Rows start at 285 and step 420, so row 2 (X2) has its box at 1125 and its label at 1155.
        const int top = 285 + 420 * static_cast<int>(row);
        labels[row]->SetCaption(kSymbols[row]);
        labels[row]->Move(480, top + 30, 375, 255);
        boxes[row]->Move(960, top, 2220, 285);
    }
    AnswerBox.SetMultiLine(true);
    AnswerBox.Move(300, 2010, 2880, 735);
    Command2.SetCaption("Clear All");
    Command2.Move(300, 2925, 900, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(1290, 2925, 900, 375);
    Command3.SetCaption("Image");
    Command3.Move(2280, 2925, 900, 375);
}

void TwoPointWindow::Command1_Click() {
    if (!PointBoxesAccepted({&X1Box, &Y1Box, &X2Box, &Y2Box}, kFillAllFourFieldsMessage, kInvalidDataMessage))
        return;
    AnswerBox.SetText(kCalculatingText);
    // Arguments go in Calculation's order; a window whose own formula takes another order adapts
    // it in the function it passes.
    ShowAnswer(AnswerBox, calculation_(ParseLeadingNumber(X1Box.Text()), ParseLeadingNumber(Y1Box.Text()),
                                       ParseLeadingNumber(X2Box.Text()), ParseLeadingNumber(Y2Box.Text())));
}

void TwoPointWindow::Command2_Click() {
    for (forms::TextBox* box : {&X1Box, &Y1Box, &X2Box, &Y2Box, &AnswerBox}) box->SetText("");
}

void TwoPointWindow::Command3_Click() {
    diagram_();
}
