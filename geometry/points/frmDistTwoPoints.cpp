#include "geometry/points/frmDistTwoPoints.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/points/PointEntry.h"
#include "geometry/points/PointsAndLines.h"
#include "geometry/points/frmDistancetwoPointsView.h"

namespace {
constexpr const char* kInvalidDataMessage = "Error, Invalid data in one or more data fields.";
}  // namespace

frmDistTwoPoints::frmDistTwoPoints() : Form("frmDistTwoPoints") {
    SetCaption("Distance Between Two Points");
    SetClientSize(3480, 3570);
    LayOutTwoPointWindow({{&Label1, &Label2, &Label3, &Label4},
                          {&txtX1D, &txtY1D, &txtX2D, &txtY2D},
                          &txtDisTwoPointsAns,
                          &Command2,
                          &Command1,
                          &Command3});
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmDistTwoPoints::Command1_Click() {
    if (!PointBoxesAccepted({&txtX1D, &txtY1D, &txtX2D, &txtY2D}, kFillAllFourFieldsMessage,
                            kInvalidDataMessage))
        return;
    txtDisTwoPointsAns.SetText(kCalculatingText);
    txtDisTwoPointsAns.SetText(
        CalcDistTwoPoints(ParseLeadingNumber(txtX1D.Text()), ParseLeadingNumber(txtX2D.Text()),
                          ParseLeadingNumber(txtY1D.Text()), ParseLeadingNumber(txtY2D.Text())));
}

void frmDistTwoPoints::Command2_Click() {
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
