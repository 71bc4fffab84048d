/*
 * Checks the five bolt-circle boxes and shows the first fault as a message; otherwise it passes
 * the values it read to BoltCircleList, which writes the hole list into Text7. FirstFault and
 * StartAngle read the window's boxes directly. Once the checks pass, Command1_Click reads the
 * boxes again and only then starts WriteHoleList, and the listing_ flag keeps that from starting
 * twice. Clear empties the boxes, and Help shows how to enter the start angle.
 */
#include "quickcode/frmBoltCircle.h"

#include "common/AngleText.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "quickcode/HoleListWindow.h"
#include "quickcode/HoleLists.h"

namespace {

const std::string kInvalidCoordinate = "Error, Invalid input in one of the coordinate fields";
const std::string kFillAllFive = "Please fill all five data fields.";
const std::string kDiameterAboveZero = "Error, Diameter must be greater than zero.";
const std::string kHolesAboveZero = "Error, # of holes must be greater than zero.";
const std::string kAngleAbove359 = "angle greater than 359 degrees.";
const std::string kInvalidAngle = "Error, Invalid input in the angle data field";
// The help joins the shared dd.mmss entry message and the sign note with a line feed, character
// code 10.
const std::string kHelp =
    kDmsEntryMessage + CharFromCode(10) +
    "A neg. or pos. start angle may be entered. (To start before or after 3 o'clock pos.)";

constexpr double kLargestStartAngle = 359;

// The start angle in decimal degrees, from dd.mmss when the operator enters it so.
double StartAngle(const frmBoltCircle& f) {
    // With the DMS box ticked, 358.30 is read as 358 degrees 30 minutes, which is 358.5; unticked,
    // it stays 358.3 decimal degrees.
    if (f.chkDMSbc.Value() == 1) return ParseLeadingNumber(DMStoDD(f.Text5.Text()));
    return ParseLeadingNumber(f.Text5.Text());
}

// The first check the boxes fail, or the empty text. An angle typed in dd.mmss is held to the 359
// degree limit both as typed and once converted.
std::string FirstFault(const frmBoltCircle& f) {
    // The two coordinates are checked as numbers before any box is checked for being empty, Y
    // before X.
    if (IsNumericInput(f.Text4.Text()) != 1 || IsNumericInput(f.Text3.Text()) != 1) return kInvalidCoordinate;
    for (const forms::TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5})
        if (box->Text().empty()) return kFillAllFive;
    if (ParseLeadingNumber(f.Text1.Text()) == 0) return kDiameterAboveZero;
    const double holes = ParseLeadingNumber(f.Text2.Text());
    if (holes == 0) return kHolesAboveZero;
    // A count that HoleCount refuses gets the shared pattern-limit message.
    if (!HoleCount(holes)) return kHolePatternLimit;
    // The angle is held to 359 as typed before the numeric check, so 400 is refused as too large
    // rather than as invalid.
    if (ParseLeadingNumber(f.Text5.Text()) > kLargestStartAngle) return kAngleAbove359;
    if (IsNumericInput(f.Text5.Text()) != 1) return kInvalidAngle;
    // The converted angle is checked again, because the dd.mmss reading can differ from the typed
    // number.
    if (StartAngle(f) > kLargestStartAngle) return kAngleAbove359;
    return "";
}

}  // namespace

frmBoltCircle::frmBoltCircle() : Form("frmBoltCircle") {
    SetCaption("Bolt Circle");
    chkDMSbc.SetCaption("Entering DMS");
    chkNoNumbers.SetCaption("Do not add number count");
    LayOutHoleListWindow(*this,
                         {{Label1, Text1, "Diameter"},
                          {Label2, Text2, "# of Holes"},
                          {Label3, Text3, "X Coordinate"},
                          {Label4, Text4, "Y Coordinate"},
                          {Label5, Text5, "Start Angle"}},
                         {&chkDMSbc, &chkNoNumbers}, Command1, Command2, Command3, Text7);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmBoltCircle::Command1_Click() {
    // A click while a list is still being written is ignored.
    if (listing_) return;
    if (const std::string fault = FirstFault(*this); !fault.empty()) return ShowProgramMessage(fault);

    // Everything is read before the window repaints, so what is typed meanwhile cannot slip past the checks.
    const double diameter = ParseLeadingNumber(Text1.Text());
    const double holes = ParseLeadingNumber(Text2.Text());
    const double centreX = ParseLeadingNumber(Text3.Text());
    const double centreY = ParseLeadingNumber(Text4.Text());
    const double start = StartAngle(*this);
    const auto noNumbers = static_cast<std::int16_t>(chkNoNumbers.Value());
    // The waiting line quotes the holes box as typed, while the list itself is built from the
    // copies the lambda captured.
    WriteHoleList(*this, Text7, listing_, WaitingFor(Text2.Text()) + " holes.",
                  [=] { return BoltCircleList(diameter, holes, centreX, centreY, start, noNumbers); });
}

void frmBoltCircle::Command2_Click() {
    // Both check boxes keep their state.
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text7}) box->SetText("");
}

void frmBoltCircle::Command3_Click() {
    ShowProgramMessage(kHelp);
}

FENROW_REGISTER_FORM(frmBoltCircle);
