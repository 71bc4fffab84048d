/*
 * Shows the polar axes diagram at its own size, unstretched, in a window the size of the picture.
 */
#include "geometry/circles/frmPolarView.h"

#include "forms/Runtime.h"

frmPolarView::frmPolarView() : Form("frmPolarView") {
    SetCaption("");
    SetClientSize(2400, 2400);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 2400, 2400);
    Image1.SetPicture("polar_axes.svg");
}

FENROW_REGISTER_FORM(frmPolarView);
