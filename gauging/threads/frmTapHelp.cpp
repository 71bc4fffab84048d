/*
 * Shows one fixed text in a multi-line box that fills the window: the percentage of full thread to
 * use for each depth of tapped hole, measured against the tap diameter.
 */
#include "gauging/threads/frmTapHelp.h"

#include "common/NumberText.h"
#include "forms/Runtime.h"

frmTapHelp::frmTapHelp() : Form("frmTapHelp") {
    SetCaption("General Recommendation");
    SetClientSize(4080, 1860);
    txtAngDrop.SetMultiLine(true);
    txtAngDrop.Move(120, 120, 3840, 1620);
    txtAngDrop.SetText(
        "Use 100% of thread when the depth of the tapped hole is one-half or less than the tap diameter. "
        "Use 75% when depth of tapped hole is up to two times the tap diameter. "
        "Use 50% thread when the depth is greater than two times the tap diameter." +
        kNewLine);
}

FENROW_REGISTER_FORM(frmTapHelp);
