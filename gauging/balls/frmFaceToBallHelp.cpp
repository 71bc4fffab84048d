/*
 * Shows the face-to-ball diagram unstretched, filling a window the same size as the image.
 */
#include "gauging/balls/frmFaceToBallHelp.h"

#include "forms/Runtime.h"

frmFaceToBallHelp::frmFaceToBallHelp() : Form("frmFaceToBallHelp") {
    SetCaption("");
    SetClientSize(4500, 4500);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 4500, 4500);
    Image1.SetPicture("balls_face_to_ball.svg");
}

FENROW_REGISTER_FORM(frmFaceToBallHelp);
