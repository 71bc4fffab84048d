/*
 * Sizes the window to a 2400 square filled by the three-point arc picture.
 */
#include "geometry/points/frmThreePointView.h"

#include "forms/Runtime.h"

frmThreePointView::frmThreePointView() : Form("frmThreePointView") {
    SetClientSize(2400, 2400);
    Image1.SetPicture("pts_three_point_arc.svg");
    Image1.Move(0, 0, 2400, 2400);
}

FENROW_REGISTER_FORM(frmThreePointView);
