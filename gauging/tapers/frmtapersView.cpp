/*
 * Builds a window with an empty caption whose client area the unstretched taper diagram picture
 * fills exactly.
 */
#include "gauging/tapers/frmtapersView.h"

#include "forms/Runtime.h"

frmtapersView::frmtapersView() : Form("frmtapersView") {
    SetCaption("");
    SetClientSize(5550, 2625);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 5550, 2625);
    Image1.SetPicture("tapers_taper.svg");
}

FENROW_REGISTER_FORM(frmtapersView);
