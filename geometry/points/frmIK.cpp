/*
 * Window that turns an end point's offsets and a radius into the centre words of a G02 or G03 arc.
 * The option buttons choose lathe or mill; choosing one only relabels the two distance captions,
 * while Calculate reads the choice again to decide how the four ArcCenterOffsets values are
 * printed. Calculate refuses a distance larger than the radius, then writes two word pairs, one
 * for each arc direction.
 */
#include "geometry/points/frmIK.h"

#include <cmath>
#include <string>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/points/ArcCenters.h"

namespace {
constexpr const char* kDistanceMessage = "Error, Distance values cannot be greater than radius.";
constexpr const char* kPairsHeading = "Use of the following pairs depending on G02 or G03";

std::string Word(const char* letter, double offset) {
    // The sign is dropped, so offsets of -2.5 and 2.5 give the same word.
    return letter + NumberToText(std::fabs(offset));
}

// On a lathe the first axis is X (I) and the second Z (K).
std::string LathePairs(const ArcCentreOffsets& o) {
    return kPairsHeading + kNewLine + Word("I= ", o.p) + Word(" K= ", o.s) + kNewLine + Word("I= ", o.t) +
           Word(" K= ", o.q);
}

// On a mill the first axis is Y (J) and the second X (I).
std::string MillPairs(const ArcCentreOffsets& o) {
    return kPairsHeading + kNewLine + Word("I= ", o.s) + Word(" J= ", o.p) + kNewLine + Word("I= ", o.q) +
           Word(" J= ", o.t);
}
}  // namespace

frmIK::frmIK() : Form("frmIK") {
    SetCaption("I K - I J Arc Center");
    SetClientSize(5400, 4035);
    Label2696.SetCaption("X Distance");
    Label2696.Move(360, 360, 1095, 255);
    txtXik.Move(1560, 330, 1560, 285);
    Label2697.SetCaption("Z Distance");
    Label2697.Move(360, 765, 1095, 255);
    txtZik.Move(1560, 735, 1560, 285);
    Label3.SetCaption("Radius");
    Label3.Move(360, 1170, 1095, 255);
    txtradik.Move(1560, 1140, 1560, 285);
    Frame1.SetCaption("Machine Type");
    Frame1.Move(360, 1560, 4680, 615);
    optLatheIK.SetContainer(Frame1);
    optLatheIK.SetCaption("Lathe");
    optLatheIK.Move(480, 255, 1215, 255);
    // Lathe starts selected, matching the X and Z captions set above.
    optLatheIK.SetValue(true);
    optMillIK.SetContainer(Frame1);
    optMillIK.SetCaption("Mill");
    optMillIK.Move(2520, 255, 1215, 255);
    txtansik.SetMultiLine(true);
    txtansik.Move(360, 2325, 4680, 975);
    Command1.SetCaption("Calculate");
    Command1.Move(360, 3450, 1215, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(3825, 3450, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    optLatheIK.OnClick([this] { optLatheIK_Click(); });
    optMillIK.OnClick([this] { optMillIK_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmIK::optLatheIK_Click() {
    // Acts only if this button is now the selected one.
    if (!optLatheIK.Value()) return;
    Label2696.SetCaption("X Distance");
    Label2697.SetCaption("Z Distance");
}

void frmIK::optMillIK_Click() {
    if (!optMillIK.Value()) return;
    Label2696.SetCaption("Y Distance");
    Label2697.SetCaption("X Distance");
}

void frmIK::Command1_Click() {
    const double a = ParseLeadingNumber(txtXik.Text());
    const double b = ParseLeadingNumber(txtZik.Text());
    const double r = ParseLeadingNumber(txtradik.Text());
    // The comparison is signed: a = -5 with r = 3 passes here, and r = 0 with both distances 0
    // passes too, to be refused by ArcCenterOffsets.
    if (r < a || r < b) {
        ShowProgramMessage(kDistanceMessage);
        return;
    }
    txtansik.SetText(kCalculatingText);
    const std::optional<ArcCentreOffsets> offsets = ArcCenterOffsets(a, b, r);
    if (!offsets) return RefuseNoSolution(txtansik);
    // The machine type is read at this moment, so switching options after a calculation does not
    // rewrite the answer.
    txtansik.SetText(optLatheIK.Value() ? LathePairs(*offsets) : MillPairs(*offsets));
}

void frmIK::Command2_Click() {
    txtXik.SetText("");
    txtZik.SetText("");
    txtradik.SetText("");
    txtansik.SetText("");
}

FENROW_REGISTER_FORM(frmIK);
