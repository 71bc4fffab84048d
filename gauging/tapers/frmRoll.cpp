/*
 * Runs the dove tail window. Calculate checks the entries through InputsPass, hands them and the
 * three check boxes to DoveTailCalc, and writes the result after a label naming the size found.
 * Angle reads the angle box and converts it from dd.mmss when Entering DMS is checked. The option
 * buttons keep the first row's caption on the size typed in, which is the opposite of the one
 * found.
 */
#include "gauging/tapers/frmRoll.h"

#include <optional>

#include "common/AngleText.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "gauging/tapers/DoveTailFormulas.h"
#include "gauging/tapers/frmDoveHelp.h"

namespace {

const std::string kFillAllFields =
    "Error, Please fill all data fields, only the riser can have a zero value.";
const std::string kSharpCornerSize = "Sharp Corner Size";
const std::string kSizeOverRolls = "Size Over Rolls";

}  // namespace

frmRoll::frmRoll() : Form("frmRoll") {
    SetCaption("Dove Tails");
    SetClientSize(5040, 4650);

    Frame1.SetCaption("Find ");
    Frame1.Move(240, 180, 4560, 555);
    optOverRolls.SetContainer(Frame1);
    optOverRolls.SetCaption("Over Rolls");
    optOverRolls.Move(240, 240, 1800, 255);
    optOverRolls.SetValue(true);
    optSC.SetContainer(Frame1);
    optSC.SetCaption("Sharp Corner");
    optSC.Move(2400, 240, 1800, 255);

    // The first row's caption starts as the sharp corner size because Over Rolls is selected by
    // default just above.
    forms::PlaceCaptionedRows({{Field2125, txtSizeRoll, kSharpCornerSize.c_str()},
                               {Label2, txtAngleRoll, "Angle"},
                               {Label3, txtRollRoll, "Roll Diameter"},
                               {Label4, txtRiserRoll, "Roll Position"}},
                              900, 1800, 2640);

    chkDMSdove.SetCaption("Entering DMS");
    chkDMSdove.Move(240, 2640, 2040, 255);
    chkNotConical.SetCaption("One sided taper");
    chkNotConical.Move(2400, 2640, 2400, 255);
    chkDoveID.SetCaption("Internal Dove Tail");
    chkDoveID.Move(240, 2985, 2400, 255);

    txtRollAns.Move(240, 3420, 4560, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 3960, 1335, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1852, 3960, 1335, 375);
    Command3.SetCaption("Help");
    Command3.Move(3465, 3960, 1335, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    optOverRolls.OnClick([this] { optOverRolls_Click(); });
    optSC.OnClick([this] { optSC_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

// Both option handlers set the same caption, so whichever one fires, the caption names the size
// typed in rather than the one being found.
void frmRoll::optOverRolls_Click() {
    Field2125.SetCaption(optOverRolls.Value() ? kSharpCornerSize : kSizeOverRolls);
}

void frmRoll::optSC_Click() {
    Field2125.SetCaption(optSC.Value() ? kSizeOverRolls : kSharpCornerSize);
}

void frmRoll::Command1_Click() {
    if (!InputsPass()) return;
    const std::string label = optOverRolls.Value() ? "Size Over Rolls= " : "Sharp Corner Size= ";
    txtRollAns.SetText(kCalculatingText);
    // The fields go in this order: roll diameter, size, 90 minus the angle, riser, one-sided flag,
    // find over rolls, internal. An angle of 60 is passed as 30.
    const std::optional<std::string> size =
        DoveTailCalc({ParseLeadingNumber(txtRollRoll.Text()), ParseLeadingNumber(txtSizeRoll.Text()),
                      90 - Angle(), ParseLeadingNumber(txtRiserRoll.Text()), chkNotConical.Value() == 1,
                      optOverRolls.Value(), chkDoveID.Value() == 1});
    // With no result, the answer box gets the no-solution refusal and the label is dropped.
    if (!size) return RefuseNoSolution(txtRollAns);
    txtRollAns.SetText(label + *size);
}

// Size, angle and roll must read above zero (the angle also once converted from dd.mmss); the riser
// may be zero or negative but must be typed, as a plain number.
bool frmRoll::InputsPass() {
    const bool filled = ParseLeadingNumber(txtSizeRoll.Text()) > 0 &&
                        ParseLeadingNumber(txtAngleRoll.Text()) > 0 &&
                        ParseLeadingNumber(txtRollRoll.Text()) > 0 && !txtRiserRoll.Text().empty();
    // Angle() is checked apart from the typed text because after a DMS conversion it can read
    // differently from the raw box.
    if (!filled || Angle() <= 0) {
        ShowProgramMessage(kFillAllFields);
        return false;
    }
    // Anything but 1 from IsNumericInput refuses the riser with the fourth-field message.
    if (IsNumericInput(txtRiserRoll.Text()) != 1) {
        ShowProgramMessage(kInvalidFieldFourMessage);
        return false;
    }
    return true;
}

double frmRoll::Angle() const {
    return ParseLeadingNumber(chkDMSdove.Value() == 1 ? DMStoDD(txtAngleRoll.Text()) : txtAngleRoll.Text());
}

// The option buttons and check boxes keep their settings; only the four entries and the answer are
// emptied.
void frmRoll::Command2_Click() {
    for (forms::TextBox* box : {&txtSizeRoll, &txtAngleRoll, &txtRollRoll, &txtRiserRoll, &txtRollAns})
        box->SetText("");
}

void frmRoll::Command3_Click() {
    ShowForm(TheForm<frmDoveHelp>());
}

FENROW_REGISTER_FORM(frmRoll);
