/*
 * Shows the circle segment diagram at its own size, unstretched, in a window just large enough to
 * hold it.
 */
#include "geometry/circles/frmCircSegImage.h"

#include "forms/Runtime.h"

frmCircSegImage::frmCircSegImage() : Form("frmCircSegImage") {
    SetCaption("");
    SetClientSize(2370, 2370);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 2385, 2385);
    Image1.SetPicture("circ_segment.svg");
}

FENROW_REGISTER_FORM(frmCircSegImage);
