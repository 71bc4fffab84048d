/*
 * Lays out a scrolling multi-line box and an Exit button that unloads the window. frmRotate fills
 * the box with the typed points of the latest run before it shows the window.
 */
#include "geometry/points/frmoldpoints.h"

#include "common/WindowOps.h"
#include "forms/Runtime.h"

frmoldpoints::frmoldpoints() : Form("frmoldpoints") {
    SetCaption("Old Points");
    SetClientSize(4080, 3600);
    Text1.SetMultiLine(true, forms::ScrollBars::Vertical);
    Text1.Move(360, 360, 3360, 2415);
    Command1.SetCaption("Exit");
    Command1.Move(1493, 2955, 1095, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
}

void frmoldpoints::Command1_Click() {
    UnloadForm(*this);
}

FENROW_REGISTER_FORM(frmoldpoints);
