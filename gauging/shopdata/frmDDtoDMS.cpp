/*
 * Converts an angle between decimal degrees and degrees-minutes-seconds typed in packed form. The
 * two option buttons choose the direction. Each one relabels the single input row, shows or hides
 * the packed-entry hint, and empties the old answer, but leaves the typed input alone. Calculate
 * first asks AngleNotationRefusal about the direction and the text. A non-empty reply is shown as
 * a message, and otherwise AngleNotationAnswer is written into the answer box. Clear All empties
 * both text boxes.
 */
#include "gauging/shopdata/frmDDtoDMS.h"

#include "common/Messages.h"
#include "common/ShopAnswer.h"
#include "forms/Runtime.h"
#include "gauging/shopdata/AngleNotation.h"

namespace {
const std::string kDecimalDegrees = "Decimal Degrees";
const std::string kPackedDegrees = "Deg. Min. Sec.";
// The shared DMS entry hint indented by six spaces. It is shown under the input only while the
// input is packed degrees.
const std::string kPackedHint = "      " + kEnterDmsHint;
}  // namespace

frmDDtoDMS::frmDDtoDMS() : Form("frmDDtoDMS") {
    SetCaption("DD<-->DMS");
    SetClientSize(4560, 2940);

    Frame1.SetCaption("Find");
    Frame1.Move(240, 240, 4080, 615);
    optDMS.SetContainer(Frame1);
    optDMS.SetCaption("DMS");
    optDMS.Move(480, 255, 1215, 255);
    // Finding DMS is the starting direction, so the constructor's decimal-degrees input caption
    // already matches it.
    optDMS.SetValue(true);
    optDD.SetContainer(Frame1);
    optDD.SetCaption("DD");
    optDD.Move(2280, 255, 1215, 255);

    forms::PlaceCaptionedRows({{Label1242, txtDD1, kDecimalDegrees.c_str()}}, 1080, 1680, 2280);
    field1262.Move(240, 1470, 4080, 255);
    txtDDans.Move(240, 1860, 4080, 285);

    Command2.SetCaption("Clear All");
    Command2.Move(240, 2340, 1215, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(3105, 2340, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    optDMS.OnClick([this] { optDMS_Click(); });
    optDD.OnClick([this] { optDD_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmDDtoDMS::optDMS_Click() {
    // Relabels only when this button ends up selected, so the caption always names what the box
    // must hold. The answer is emptied because it belonged to the other direction.
    if (!optDMS.Value()) return;
    Label1242.SetCaption(kDecimalDegrees);
    field1262.SetCaption("");
    txtDDans.SetText("");
}

void frmDDtoDMS::optDD_Click() {
    if (!optDD.Value()) return;
    Label1242.SetCaption(kPackedDegrees);
    // When DD is to be found, the input is packed degrees, so the entry hint appears under it.
    field1262.SetCaption(kPackedHint);
    txtDDans.SetText("");
}

void frmDDtoDMS::Command1_Click() {
    // The same direction flag and text go to both the check and the answer, so a text that passes
    // the check is read the same way by the calculation.
    const std::string refusal = AngleNotationRefusal(optDMS.Value(), txtDD1.Text());
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    WriteAnswer(txtDDans, AngleNotationAnswer(optDMS.Value(), txtDD1.Text()));
}

void frmDDtoDMS::Command2_Click() {
    txtDD1.SetText("");
    txtDDans.SetText("");
}

FENROW_REGISTER_FORM(frmDDtoDMS);
