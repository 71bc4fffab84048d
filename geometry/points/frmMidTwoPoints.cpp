/*
 * Supplies TwoPointWindow with this window's control names, CalcMidTwoPoints as its calculation
 * and a callback that shows the frmMiddleView diagram.
 */
#include "geometry/points/frmMidTwoPoints.h"

#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/points/frmMiddleView.h"

frmMidTwoPoints::frmMidTwoPoints()
    : TwoPointWindow("frmMidTwoPoints", "Middle of Two Points",
                     {"txtX1M", "txtY1M", "txtX2M", "txtY2M", "txtMidTwoPointsAns"}, CalcMidTwoPoints,
                     [] { ShowForm(TheForm<frmMiddleView>()); }) {}

FENROW_REGISTER_FORM(frmMidTwoPoints);
