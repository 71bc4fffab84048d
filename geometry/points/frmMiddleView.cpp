/*
 * Sizes the window to a 2400 square filled by the middle-point picture.
 */
#include "geometry/points/frmMiddleView.h"

#include "forms/Runtime.h"

frmMiddleView::frmMiddleView() : Form("frmMiddleView") {
    SetClientSize(2400, 2400);
    Image1.SetPicture("pts_middle.svg");
    Image1.Move(0, 0, 2400, 2400);
}

FENROW_REGISTER_FORM(frmMiddleView);
