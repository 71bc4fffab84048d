/*
 * Builds the tangency menu: a title, a heading, a list of seven solver names and a DMS check box.
 * Selecting a list entry opens the matching solver window through TheForm and ShowForm. For that
 * reason, the case numbers in the switch must follow the order in which the entries are added.
 * Ticking the box sets the global gDMSEntry to 1, and clearing it sets it back to 0.
 */
#include "geometry/tangency/frmTangency.h"

#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/tangency/BlendSolver.h"
#include "geometry/tangency/frmARA.h"
#include "geometry/tangency/frmAra2.h"
#include "geometry/tangency/frmRadAng.h"
#include "geometry/tangency/frmRadToRad.h"
#include "geometry/tangency/frmTipLoss.h"
#include "geometry/tangency/frmTwoAngle.h"
#include "geometry/tangency/frmradpRadrad.h"

frmTangency::frmTangency() : Form("frmTangency") {
    SetCaption("Tangency Points and Distances");
    SetClientSize(4560, 3720);

    forms::Font title;
    title.name = "Arial";
    title.points = 12;
    title.bold = true;
    Label1.SetCaption("Tangency Points Solvers");
    Label1.SetFont(title);
    Label1.SetAlignment(forms::Alignment::Center);
    Label1.Move(240, 210, 4080, 375);

    forms::Font heading;
    heading.name = "Arial";
    heading.points = 9.75;
    heading.bold = true;
    Label2.SetCaption("Select One");
    Label2.SetFont(heading);
    Label2.Move(240, 720, 4080, 255);

    // The position of each entry is the list index that lstTpoints_Click switches on. Adding or
    // reordering an entry means changing the cases to match, or the wrong solver opens.
    for (const char* entry :
         {"Rad pRad Rad", "Angle Radius Angle", "Angle Radius Angle 2", "Radius Angle or Angle Radius",
          "Rad to Rad", "Sharp Corner To Radius [One Angle]", "Sharp Corner To Radius [Two Angles]"})
        lstTpoints.AddItem(entry);
    lstTpoints.Move(240, 1020, 4080, 1860);

    chkDMStp.SetCaption("All angles will be entered in DMS");
    chkDMStp.Move(240, 3060, 4080, 315);

    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    lstTpoints.OnClick([this] { lstTpoints_Click(); });
    chkDMStp.OnClick([this] { chkDMStp_Click(); });
}

void frmTangency::lstTpoints_Click() {
    // Index 0 is the first entry added, Rad pRad Rad, and index 6 the last, the two-angle sharp
    // corner.
    switch (lstTpoints.ListIndex()) {
        case 0:
            ShowForm(TheForm<frmradpRadrad>());
            break;
        case 1:
            ShowForm(TheForm<frmARA>());
            break;
        case 2:
            ShowForm(TheForm<frmAra2>());
            break;
        case 3:
            ShowForm(TheForm<frmRadAng>());
            break;
        case 4:
            ShowForm(TheForm<frmRadToRad>());
            break;
        case 5:
            ShowForm(TheForm<frmTipLoss>());
            break;
        case 6:
            ShowForm(TheForm<frmTwoAngle>());
            break;
        // Any index outside 0 to 6 opens nothing.
        default:
            break;
    }
}

void frmTangency::chkDMStp_Click() {
    // Only a check box value of exactly 1 turns the flag on. Every other value sets it to 0.
    gDMSEntry = chkDMStp.Value() == 1 ? 1 : 0;
}

FENROW_REGISTER_FORM(frmTangency);
