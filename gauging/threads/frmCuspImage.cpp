/*
 * A fixed-size window that shows the cusp diagram at its natural size, without stretching.
 */
#include "gauging/threads/frmCuspImage.h"

#include "forms/Runtime.h"

frmCuspImage::frmCuspImage() : Form("frmCuspImage") {
    SetCaption("");
    SetClientSize(2400, 2400);
    Image1.SetStretch(false);
    Image1.Move(0, 0, 2400, 2400);
    Image1.SetPicture("threads_cusp.svg");
}

FENROW_REGISTER_FORM(frmCuspImage);
