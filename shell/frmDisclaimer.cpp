/*
 * Shows the fixed disclaimer text in a locked, vertically scrolling box below a warning image,
 * inside a raised frame drawn by four lines. The window wires no handlers of its own.
 */
#include "shell/frmDisclaimer.h"

#include "forms/Runtime.h"

const std::string kDisclaimerText =
    "This software is distributed as is.\r\n"
    "Although this software has been tested for errors,\r\n"
    "the author(s) disclaims all warranties, expressed or \r\n"
    "implied.\r\n"
    "No guarantee is made as to its suitability or fitness \r\n"
    "for any particular use.\r\n"
    "It may contain bugs and/or errors, so use of this \r\n"
    "tool is at your own risk.\r\n"
    "The author(s) will assume absolutely no liability \r\n"
    "whatsoever for scrap parts, incorrect calculations, \r\n"
    "machine damage, and any other damages  either \r\n"
    "from the direct use of this product or as a \r\n"
    "consequence of the use of this product.\r\n"
    "This software should not be used where human life \r\n"
    "or limb may be in any way at risk. \r\n"
    "If you do not agree to any portion whatsoever of \r\n"
    "the preceding disclaimer please discontinue use of \r\n"
    "this software immediately!\r\n";

frmDisclaimer::frmDisclaimer() : Form("frmDisclaimer") {
    SetCaption("Disclaimer");
    SetIcon("fenrow.svg");
    SetBorderStyle(forms::BorderStyle::FixedDialog);
    SetStartUpPosition(forms::StartPosition::CenterScreen);
    SetShowInTaskbar(false);
    SetClientSize(4410, 4830);

    Image1.SetPicture("warning.svg");
    Image1.Move(1965, 210, 480, 480);
    Text1.SetMultiLine(true, forms::ScrollBars::Vertical);
    // Locked, so the text can be scrolled and read but not changed.
    Text1.SetLocked(true);
    Text1.SetText(kDisclaimerText);
    Text1.Move(165, 840, 4080, 3780);
    // The four Line members are used by nothing but this call.
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);
}

FENROW_REGISTER_FORM(frmDisclaimer);
