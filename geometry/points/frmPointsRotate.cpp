/*
 * Lays out the one-point dialog: a bold Arial heading, X and Y labels with their boxes, and a Next
 * Point button wired to Command1_Click. The captions set here name point 1; frmRotate renames and
 * clears the controls before showing each point.
 */
#include "geometry/points/frmPointsRotate.h"

#include "common/WindowOps.h"
#include "forms/Runtime.h"

frmPointsRotate::frmPointsRotate() : Form("frmPointsRotate") {
    SetCaption("Points for Rotation");
    SetClientSize(3120, 2400);
    lblPointNum.SetCaption("Point #1");
    lblPointNum.SetFont({.name = "Arial", .points = 12, .bold = true});
    lblPointNum.Move(360, 270, 2400, 375);
    lblX.SetCaption("X1");
    lblX.Move(360, 870, 600, 255);
    txtXtoShift.Move(960, 840, 1800, 285);
    lblY.SetCaption("Y1");
    lblY.Move(360, 1275, 600, 255);
    txtYtoShift.Move(960, 1245, 1800, 285);
    Command1.SetCaption("Next Point");
    Command1.Move(960, 1770, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
}

// Hiding ends the modal showing, and the list being entered goes on with the next point.
void frmPointsRotate::Command1_Click() {
    HideForm(*this);
}

FENROW_REGISTER_FORM(frmPointsRotate);
