/*
 * A fixed-size window that shows the countersink diagram at its natural size, without stretching.
 */
#include "gauging/threads/frmCounterView.h"

#include "forms/Runtime.h"

frmCounterView::frmCounterView() : Form("frmCounterView") {
    SetCaption("");
    SetClientSize(2400, 2400);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 2400, 2400);
    Image1.SetPicture("threads_countersink.svg");
}

FENROW_REGISTER_FORM(frmCounterView);
