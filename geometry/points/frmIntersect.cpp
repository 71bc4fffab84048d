/*
 * Lays out eight coordinate boxes, the X and Y of four points, in two columns, with an answer box
 * and two buttons. Calculate has PointBoxesAccepted check every box, parses the eight texts and
 * shows what CalcIntersection returns through ShowAnswer; Clear All empties all nine boxes.
 */
#include "geometry/points/frmIntersect.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/points/PointEntry.h"
#include "geometry/points/PointsAndLines.h"

namespace {
constexpr const char* kFillAllMessage = "Error, Please fill all eight data fields.";
constexpr const char* kInvalidDataMessage = "Error, One or more data fields contain invalid data.";

// Row tops: the two points of a line stand close together, the two lines further apart.
constexpr std::array<int, 4> kRowTops{330, 735, 1335, 1740};
}  // namespace

frmIntersect::frmIntersect() : Form("frmIntersect") {
    SetCaption("Intersection of Two Lines");
    SetClientSize(3960, 4080);
    const std::array<forms::Label*, 4> xLabels{&Label8, &Label7, &Label6, &Label5};
    const std::array<forms::TextBox*, 4> xBoxes{&txtX1, &txtX2, &txtX3, &txtX4};
    const std::array<forms::Label*, 4> yLabels{&Label1, &Label2, &Label3, &Label4};
    const std::array<forms::TextBox*, 4> yBoxes{&txtY1, &txtY2, &txtY3, &txtY4};
    // Rows 1 and 2 are 405 apart, rows 3 and 4 likewise, with 600 between the two lines' rows.
    LayOutPointRows({xLabels, xBoxes, yLabels, yBoxes}, kRowTops, 1215);
    txtIntAns.SetMultiLine(true);
    txtIntAns.Move(360, 2235, 3405, 615);
    Command1.SetCaption("Calculate");
    Command1.Move(1380, 3000, 1215, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1380, 3480, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmIntersect::Command1_Click() {
    // The answer box is not passed to the check, and it is set only after the check passes.
    if (!PointBoxesAccepted({&txtX1, &txtX2, &txtX3, &txtX4, &txtY1, &txtY2, &txtY3, &txtY4}, kFillAllMessage,
                            kInvalidDataMessage))
        return;
    const std::array<std::string, 8> texts{txtX1.Text(), txtX2.Text(), txtX3.Text(), txtX4.Text(),
                                           txtY1.Text(), txtY2.Text(), txtY3.Text(), txtY4.Text()};
    txtIntAns.SetText(kCalculatingText);
    std::array<double, 8> v{};
    // Values are parsed in box order, so CalcIntersection receives X1 to X4 and then Y1 to Y4.
    std::ranges::transform(texts, v.begin(),
                           [](const std::string& text) { return ParseLeadingNumber(text); });
    ShowAnswer(txtIntAns, CalcIntersection(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]));
}

void frmIntersect::Command2_Click() {
    for (forms::TextBox* box : {&txtX1, &txtX2, &txtX3, &txtX4, &txtY1, &txtY2, &txtY3, &txtY4, &txtIntAns})
        box->SetText("");
}

FENROW_REGISTER_FORM(frmIntersect);
