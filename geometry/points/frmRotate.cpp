/*
 * Reads a new origin, a rotation in degrees and a point count, then collects that many points one
 * at a time through the modal frmPointsRotate dialog. The typed texts of each point are appended
 * to gOldPoints, which View Old Points copies into frmoldpoints, and its parsed coordinates go
 * through ShiftAndRotate. The moved points are listed to four places, or refused together when any
 * coordinate is not finite.
 */
#include "geometry/points/frmRotate.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/points/PointRotation.h"
#include "geometry/points/frmPointsRotate.h"
#include "geometry/points/frmoldpoints.h"

namespace {
constexpr const char* kPointCountMessage = "Error, # of points must be from 1 to 32767.";

std::string RotatedList(const std::vector<PlanePoint>& points) {
    std::string list;
    for (const PlanePoint& point : points)
        list += "X" + RoundedText(point.x, 4) + " " + "Y" + RoundedText(point.y, 4) + kNewLine;
    return list;
}

// A single infinite or NaN coordinate refuses the whole list.
bool AllFinite(const std::vector<PlanePoint>& points) {
    for (const PlanePoint& point : points)
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    return true;
}
}  // namespace

frmRotate::frmRotate() : Form("frmRotate") {
    SetCaption("Shift and Rotation of Points");
    SetClientSize(4080, 5415);
    Label1.SetCaption("New X");
    Label1.Move(360, 360, 1695, 255);
    txtXNewOrigin.Move(2160, 330, 1560, 285);
    Label2.SetCaption("New Y");
    Label2.Move(360, 765, 1695, 255);
    txtYNewOrigin.Move(2160, 735, 1560, 285);
    Label3.SetCaption("Degrees of Rotation");
    Label3.Move(360, 1170, 1695, 255);
    txtRotateDeg.Move(2160, 1140, 1560, 285);
    Label4.SetCaption("# of points");
    Label4.Move(360, 1575, 1695, 255);
    cboPoints.SetText("3");
    cboPoints.Move(2160, 1545, 1305, 285);
    UpDown1.Bind(cboPoints);
    // The arrows step from 0 to 40; a typed count may go past 40, up to the limit checked by Enter
    // Points.
    UpDown1.SetRange(0, 40);
    UpDown1.SetValue(3);
    UpDown1.Move(3465, 1545, 255, 285);
    txtRotated.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtRotated.Move(360, 2010, 3360, 2175);
    Command1.SetCaption("Enter Points");
    Command1.Move(1215, 4335, 1650, 375);
    Command2.SetCaption("View Old Points");
    Command2.Move(1215, 4800, 1650, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmRotate::Command1_Click() {
    txtRotated.SetText("");
    const double theta = ReversedRadians(ParseLeadingNumber(txtRotateDeg.Text()));
    const double x0 = ParseLeadingNumber(txtXNewOrigin.Text());
    const double y0 = ParseLeadingNumber(txtYNewOrigin.Text());
    // This is emptied before the count check, so a refused count also leaves View Old Points
    // blank.
    gOldPoints = "";
    const double count = ParseLeadingNumber(cboPoints.Text());
    // A count that rounds below 0 or beyond a 16-bit whole number cannot size the list of points.
    const std::optional<std::int32_t> lastIndex = RoundToInteger(count);
    if (!lastIndex || *lastIndex < 0) {
        ShowProgramMessage(kPointCountMessage);
        return;
    }
    // A count of 0 passes the check and asks for nothing: the empty list counts as finite and
    // leaves the answer box blank.
    std::vector<PlanePoint> moved;
    for (int i = 1; i <= count; ++i) {
        const TypedPoint typed = AskForPoint(i);
        // The points are kept as typed, one per line, so View Old Points shows the user's own
        // text.
        gOldPoints += " X " + typed.x + " Y " + typed.y + kNewLine;
        moved.push_back(
            ShiftAndRotate(ParseLeadingNumber(typed.x), ParseLeadingNumber(typed.y), x0, y0, theta));
    }
    if (!AllFinite(moved)) return RefuseNoSolution(txtRotated);
    txtRotated.SetText(RotatedList(moved));
}

void frmRotate::Command2_Click() {
    frmoldpoints& oldPoints = TheForm<frmoldpoints>();
    oldPoints.Text1.SetText(gOldPoints);
    ShowForm(oldPoints);
}

frmRotate::TypedPoint frmRotate::AskForPoint(int i) {
    frmPointsRotate& dialog = TheForm<frmPointsRotate>();
    const std::string number = NumberToText(static_cast<double>(i));
    dialog.lblPointNum.SetCaption("Point #" + number);
    dialog.lblX.SetCaption("X" + number);
    dialog.lblY.SetCaption("Y" + number);
    dialog.txtXtoShift.SetText("");
    dialog.txtYtoShift.SetText("");
    // Every point starts in its X box: a user types X, Tab, Y, and the keys land where they belong.
    dialog.txtXtoShift.SetFocus();
    // The modal show returns once the dialog is hidden by Next Point or closed.
    ShowForm(dialog, ShowMode::Modal);
    // Closed with its close box, the dialog is gone: the next reference loads it afresh with empty boxes,
    // so that point counts as (0, 0).
    frmPointsRotate& answered = TheForm<frmPointsRotate>();
    HideForm(answered);
    return {answered.txtXtoShift.Text(), answered.txtYtoShift.Text()};
}

FENROW_REGISTER_FORM(frmRotate);
