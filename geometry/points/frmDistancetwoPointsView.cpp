/*
 * Sets the square client size and loads pts_distance.svg into the single image, placed at the
 * origin.
 */
#include "geometry/points/frmDistancetwoPointsView.h"

#include "forms/Runtime.h"

frmDistancetwoPointsView::frmDistancetwoPointsView() : Form("frmDistancetwoPointsView") {
    SetClientSize(2400, 2400);
    Image1.SetPicture("pts_distance.svg");
    Image1.Move(0, 0, 2400, 2400);
}

FENROW_REGISTER_FORM(frmDistancetwoPointsView);
