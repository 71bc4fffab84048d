/*
 * Shows the ball-to-ball diagram unstretched, filling a window the same size as the image.
 */
#include "gauging/balls/frmBallToBallHelp.h"

#include "forms/Runtime.h"

frmBallToBallHelp::frmBallToBallHelp() : Form("frmBallToBallHelp") {
    SetCaption("");
    SetClientSize(4500, 4500);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 4500, 4500);
    Image1.SetPicture("balls_ball_to_ball.svg");
}

FENROW_REGISTER_FORM(frmBallToBallHelp);
