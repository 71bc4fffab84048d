/*
 * Shows the tool radius compensation diagram, unstretched, in a fixed 2400 by 2400 window it
 * fills.
 */
#include "gauging/shopdata/frmToolRadCompView.h"

#include "forms/Runtime.h"

frmToolRadCompView::frmToolRadCompView() : Form("frmToolRadCompView") {
    SetCaption("");
    SetClientSize(2400, 2400);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 2400, 2400);
    Image1.SetPicture("shop_tool_radius_comp.svg");
}

FENROW_REGISTER_FORM(frmToolRadCompView);
