/*
 * A fixed-size window that shows the drill tip diagram at its natural size, without stretching.
 */
#include "gauging/threads/frmDrillCompView.h"

#include "forms/Runtime.h"

frmDrillCompView::frmDrillCompView() : Form("frmDrillCompView") {
    SetCaption("");
    SetClientSize(2400, 2400);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 2400, 2400);
    Image1.SetPicture("threads_drill_tip.svg");
}

FENROW_REGISTER_FORM(frmDrillCompView);
