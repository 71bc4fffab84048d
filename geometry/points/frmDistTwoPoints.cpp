#include "geometry/points/frmDistTwoPoints.h"

#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/points/frmDistancetwoPointsView.h"

namespace {
// The distance is asked with both X values first, then both Y values.
ShopAnswer Distance(double x1, double y1, double x2, double y2) {
    return CalcDistTwoPoints(x1, x2, y1, y2);
}
}  // namespace

frmDistTwoPoints::frmDistTwoPoints()
    : TwoPointWindow("frmDistTwoPoints", "Distance Between Two Points",
                     {"txtX1D", "txtY1D", "txtX2D", "txtY2D", "txtDisTwoPointsAns"}, Distance,
                     [] { ShowForm(TheForm<frmDistancetwoPointsView>()); }) {}

FENROW_REGISTER_FORM(frmDistTwoPoints);
