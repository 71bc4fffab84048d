/*
 * Chooser window with a raised frame, a heading and two buttons. Each button opens one calculator
 * through ShowForm on TheForm of its class.
 */
#include "geometry/triangles/frmTrigMain.h"

#include "common/WindowOps.h"
#include "geometry/triangles/frmOblique.h"
#include "geometry/triangles/frmTrig.h"

frmTrigMain::frmTrigMain()
    : Form("frmTrigMain"),
      Line1(*this, "Line1"),
      Line2(*this, "Line2"),
      Line3(*this, "Line3"),
      Line4(*this, "Line4"),
      Label1(*this, "Label1"),
      Command1(*this, "Command1"),
      Command2(*this, "Command2") {
    SetCaption("Trigonometry");
    SetClientSize(4200, 2340);
    SetBorderStyle(forms::BorderStyle::FixedDialog);
    SetStartUpPosition(forms::StartPosition::CenterScreen);
    // Line1 to Line4 become the raised frame.
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Label1.SetCaption("Select Triangle Type");
    Label1.SetAlignment(forms::Alignment::Center);
    Label1.Move(360, 300, 3480, 255);
    Command1.SetCaption("Right Triangle Trigonometry");
    Command1.Move(480, 780, 3240, 495);
    Command2.SetCaption("Oblique Triangle Trigonometry");
    Command2.Move(480, 1500, 3240, 495);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmTrigMain::Command1_Click() {
    // Nothing here closes the chooser, so either calculator can be opened in turn.
    ShowForm(TheForm<frmTrig>());
}

void frmTrigMain::Command2_Click() {
    ShowForm(TheForm<frmOblique>());
}

FENROW_REGISTER_FORM(frmTrigMain);
