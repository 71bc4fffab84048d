/*
 * Builds a window with an empty caption whose client area the unstretched pin diagram picture
 * fills exactly.
 */
#include "gauging/tapers/frmPinView.h"

#include "forms/Runtime.h"

frmPinView::frmPinView() : Form("frmPinView") {
    SetCaption("");
    SetClientSize(4350, 3825);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 4350, 3825);
    Image1.SetPicture("tapers_pin.svg");
}

FENROW_REGISTER_FORM(frmPinView);
