/*
 * Builds a window with an empty caption whose client area the unstretched sine plate diagram fills
 * exactly.
 */
#include "gauging/tapers/frmSinePlateView.h"

#include "forms/Runtime.h"

frmSinePlateView::frmSinePlateView() : Form("frmSinePlateView") {
    SetCaption("");
    SetClientSize(5850, 2850);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 5850, 2850);
    Image1.SetPicture("tapers_sineplate.svg");
}

FENROW_REGISTER_FORM(frmSinePlateView);
