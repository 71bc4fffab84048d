/*
 * Window for the circle through three points: three rows of X and Y boxes, a multi-line answer box
 * and Calculate, Clear All and Image buttons. Calculate validates all six boxes, parses them in
 * X1, X2, X3, Y1, Y2, Y3 order and shows CalcThreePointArc's answer. Clear All empties all seven
 * boxes, and Image opens frmThreePointView.
 */
#include "geometry/points/frmArcCenter.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/points/PointEntry.h"
#include "geometry/points/PointsAndLines.h"
#include "geometry/points/frmThreePointView.h"

namespace {
constexpr const char* kInvalidDataMessage = "Error, Invalid data in one or more fields.";
// Row tops are 405 apart, and LayOutPointRows makes one row per entry.
constexpr std::array<int, 3> kRowTops{330, 735, 1140};
}  // namespace

frmArcCenter::frmArcCenter() : Form("frmArcCenter") {
    SetCaption("Three Point Arc Center");
    SetClientSize(3960, 3240);
    const std::array<forms::Label*, 3> xLabels{&Label1, &Label2, &Label3};
    const std::array<forms::TextBox*, 3> xBoxes{&txtX1A, &txtX2A, &txtX3A};
    const std::array<forms::Label*, 3> yLabels{&Label4, &Label5, &Label6};
    const std::array<forms::TextBox*, 3> yBoxes{&txtY1A, &txtY2A, &txtY3A};
    // The Y boxes start at 2550 and are 1035 wide, ending at 3585, the same right edge as the
    // answer box (360 + 3225).
    LayOutPointRows({xLabels, xBoxes, yLabels, yBoxes}, kRowTops, 1035);
    txtArcCenter.SetMultiLine(true);
    txtArcCenter.Move(360, 1620, 3225, 855);
    Command1.SetCaption("Calculate");
    Command1.Move(360, 2640, 1005, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1470, 2640, 1005, 375);
    Command3.SetCaption("Image");
    Command3.Move(2580, 2640, 1005, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmArcCenter::Command1_Click() {
    // The boxes are listed all X first, then all Y, matching CalcThreePointArc's parameter order.
    if (!PointBoxesAccepted({&txtX1A, &txtX2A, &txtX3A, &txtY1A, &txtY2A, &txtY3A}, kFillAllFieldsMessage,
                            kInvalidDataMessage))
        return;
    const std::array<std::string, 6> texts{txtX1A.Text(), txtX2A.Text(), txtX3A.Text(),
                                           txtY1A.Text(), txtY2A.Text(), txtY3A.Text()};
    txtArcCenter.SetText(kCalculatingText);
    std::array<double, 6> v{};
    // v starts zeroed, and each slot is overwritten with the parsed value of the text at the same
    // index.
    std::ranges::transform(texts, v.begin(),
                           [](const std::string& text) { return ParseLeadingNumber(text); });
    ShowAnswer(txtArcCenter, CalcThreePointArc(v[0], v[1], v[2], v[3], v[4], v[5]));
}

void frmArcCenter::Command2_Click() {
    for (forms::TextBox* box : {&txtX1A, &txtX2A, &txtX3A, &txtY1A, &txtY2A, &txtY3A, &txtArcCenter})
        box->SetText("");
}

void frmArcCenter::Command3_Click() {
    ShowForm(TheForm<frmThreePointView>());
}

FENROW_REGISTER_FORM(frmArcCenter);
