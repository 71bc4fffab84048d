#include "geometry/points/frmMidTwoPoints.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/points/PointEntry.h"
#include "geometry/points/PointsAndLines.h"
#include "geometry/points/frmMiddleView.h"

namespace {
constexpr const char* kInvalidDataMessage = "Error, Invalid data in one or more data fields.";
}  // namespace

frmMidTwoPoints::frmMidTwoPoints() : Form("frmMidTwoPoints") {
    SetCaption("Middle of Two Points");
    SetClientSize(3480, 3570);
    LayOutTwoPointWindow({{&Label1, &Label2, &Label3, &Label4},
                          {&txtX1M, &txtY1M, &txtX2M, &txtY2M},
                          &txtMidTwoPointsAns,
                          &Command2,
                          &Command1,
                          &Command3});
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmMidTwoPoints::Command1_Click() {
    if (!PointBoxesAccepted({&txtX1M, &txtY1M, &txtX2M, &txtY2M}, kFillAllFourFieldsMessage,
                            kInvalidDataMessage))
        return;
    txtMidTwoPointsAns.SetText(kCalculatingText);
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
