/*
 * Runs the taper window one mode at a time. Each combo entry is a mode: its kModes row sets the
 * captions, and its BoxesRead count decides which input rows show and are checked. Calculate
 * validates the read boxes in InputsPass, sends their values to the matching taper formula and
 * writes the result through WriteAnswer. The DD and DMS options appear only in the angle mode.
 */
#include "gauging/tapers/frmTapers.h"

#include <optional>

#include "common/AngleText.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/ShopAnswer.h"
#include "common/WindowOps.h"
#include "gauging/tapers/TaperFormulas.h"
#include "gauging/tapers/frmtapersView.h"

namespace {

const std::string kSmallEndTooLarge = "Error, Small end larger than or equal to large end.";

// These values double as combo list indexes and kModes rows, so the order here, in the table and
// in the list must stay the same.
enum TaperMode {
    kLargeEnd = 0,
    kSmallEnd,
    kLength,
    kTpfFromEnds,
    kAmount,
    kAnglesFromTpf,
    kTpfFromAngle,
    kModeCount
};

// The captions a mode gives the three rows; nullptr leaves the caption as it stands.
struct ModeLayout {
    const char* item;
    const char* caption1;
    const char* caption2;
    const char* caption3;
};
const ModeLayout kModes[kModeCount] = {
    {"Small End & Tpf & Length", "Small End", "Taper Per Foot", "Taper Length"},
    {"Large End & Tpf & Length", "Large End", "Taper Per Foot", "Taper Length"},
    {"Small End  & Tpf & Large End ", "Small End", "Taper Per Foot", "Large End"},
    {"Small End  & Large End & Length", "Small End", "Large End", "Taper Length"},
    {"Length & Tpf (Gives Taper Amt.)", "Taper Length", "Taper Per Foot", nullptr},
    {"Taper per Foot (Gives Angle)", "Taper Per Foot", nullptr, nullptr},
    {"Angle per Side (Gives Tpf)", "Angle per Side", nullptr, nullptr},
};

void SetCaptionIfGiven(forms::Label& label, const char* caption) {
    if (caption != nullptr) label.SetCaption(caption);
}

// The first four modes read three boxes, kAmount reads two and the two angle modes read one. For
// example, kSmallEnd gives 3 and kAnglesFromTpf gives 1.
int BoxesRead(int mode) {
    if (mode <= kTpfFromEnds) return 3;
    return mode == kAmount ? 2 : 1;
}

}  // namespace

frmTapers::frmTapers() : Form("frmTapers") {
    SetCaption("Tapers");
    SetClientSize(4800, 5160);

    popTaper.SetStyle(forms::ComboStyle::DropDownCombo);
    for (const ModeLayout& mode : kModes) popTaper.AddItem(mode.item);
    popTaper.Move(240, 240, 4320, 315);

    // These placeholder captions are replaced when the form loads.
    forms::PlaceCaptionedRows({{lbl1, txt1, "Label1"}, {lbl2, txt2, "Label2"}, {lbl3, txt3, "Label3"}}, 720,
                              1560, 2640);

    Frame1.SetCaption("Angle");
    Frame1.Move(1920, 1110, 2640, 555);
    optTaperDD.SetContainer(Frame1);
    optTaperDD.SetCaption("DD");
    optTaperDD.Move(240, 240, 960, 255);
    optTaperDD.SetValue(true);
    optTaperDMS.SetContainer(Frame1);
    optTaperDMS.SetCaption("DMS");
    optTaperDMS.Move(1440, 240, 960, 255);

    txtTaperAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtTaperAns.Move(240, 2700, 4320, 1620);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 4530, 1335, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1732, 4530, 1335, 375);
    Command3.SetCaption("Image");
    Command3.Move(3225, 4530, 1335, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    popTaper.OnClick([this] { popTaper_Click(); });
    optTaperDMS.OnClick([this] { optTaperDMS_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

// Right after loading the third caption reads "Length"; choosing the first mode again says "Taper Length".
void frmTapers::Form_Load() {
    Frame1.SetVisible(false);
    // Selects the first mode, and its captions are then set by hand below.
    popTaper.SetListIndex(kLargeEnd);
    ShowRows(true, true);
    lbl1.SetCaption("Small End");
    lbl2.SetCaption("Taper Per Foot");
    lbl3.SetCaption("Length");
    txtTaperAns.SetText("");
}

void frmTapers::popTaper_Click() {
    const int mode = popTaper.ListIndex();
    // An index outside the table, such as no selection, leaves the window as it is.
    if (mode < 0 || mode >= kModeCount) return;
    SetCaptionIfGiven(lbl1, kModes[mode].caption1);
    SetCaptionIfGiven(lbl2, kModes[mode].caption2);
    SetCaptionIfGiven(lbl3, kModes[mode].caption3);
    // Example: kAmount reads 2 boxes, so the second row shows and the third hides. The first row
    // is always shown.
    ShowRows(BoxesRead(mode) >= 2, BoxesRead(mode) == 3);
    Frame1.SetVisible(mode == kTpfFromAngle);
}

void frmTapers::ShowRows(bool second, bool third) {
    lbl2.SetVisible(second);
    txt2.SetVisible(second);
    lbl3.SetVisible(third);
    txt3.SetVisible(third);
}

void frmTapers::optTaperDMS_Click() {
    ShowProgramMessage(kEnterDmsHint);
}

void frmTapers::Command1_Click() {
    const int mode = popTaper.ListIndex();
    if (mode < 0 || mode >= kModeCount) return RefuseAnswer(txtTaperAns, kChooseEntryMessage);
    if (!InputsPass(mode)) return;

    txtTaperAns.SetText(kCalculatingText);
    const double v1 = ParseLeadingNumber(txt1.Text());
    const double v2 = ParseLeadingNumber(txt2.Text());
    const double v3 = ParseLeadingNumber(txt3.Text());
    std::optional<std::string> answer;
    // The boxes hold the values in caption order, but the first three formulas take the third box
    // before the second. For example, kLargeEnd passes small end, length, then taper per foot.
    switch (mode) {
        case kLargeEnd:
            answer = TaperLargeEnd(v1, v3, v2, gDecPlace);
            break;
        case kSmallEnd:
            answer = TaperSmallEnd(v1, v3, v2, gDecPlace);
            break;
        case kLength:
            answer = TaperLength(v1, v3, v2, gDecPlace);
            break;
        case kTpfFromEnds:
            answer = TaperTpfFromEnds(v1, v2, v3, gDecPlace);
            break;
        case kAmount:
            answer = TaperAmount(v1, v2, gDecPlace);
            break;
        case kAnglesFromTpf:
            answer = TaperAnglesFromTpf(v1);
            break;
        // Only kTpfFromAngle reaches this branch, since the mode was checked against the table
        // above.
        default:
            answer = TaperTpfFromAngle(AngleText(), gDecPlace);
            break;
    }
    WriteAnswer(txtTaperAns, answer);
}

// The boxes the mode reads must hold values above zero, an angle in dd.mmss also once converted, and
// the large end must exceed the small end.
bool frmTapers::InputsPass(int mode) {
    const forms::TextBox* boxes[] = {&txt1, &txt2, &txt3};
    // Only the boxes the mode shows are checked, so stale text in a hidden row cannot refuse the
    // entries.
    for (int i = 0; i < BoxesRead(mode); ++i) {
        if (ParseLeadingNumber(boxes[i]->Text()) <= 0) {
            ShowProgramMessage(kValuesAboveZeroMessage);
            return false;
        }
    }
    // The first box already read above zero as typed; this repeats the check after a possible DMS
    // conversion.
    if (mode == kTpfFromAngle && ParseLeadingNumber(AngleText()) <= 0) {
        ShowProgramMessage(kValuesAboveZeroMessage);
        return false;
    }
    // Only kLength (third box) and kTpfFromEnds (second box) hold a large end beside the small end
    // in the first box. Equal ends are refused too, for example 1 and 1.
    const forms::TextBox* largeEnd = mode == kLength ? &txt3 : mode == kTpfFromEnds ? &txt2 : nullptr;
    if (largeEnd != nullptr && ParseLeadingNumber(largeEnd->Text()) <= ParseLeadingNumber(txt1.Text())) {
        ShowProgramMessage(kSmallEndTooLarge);
        return false;
    }
    return true;
}

// Reads the first box and converts it from dd.mmss when the DMS option is set. Callers use it only
// in the angle mode.
std::string frmTapers::AngleText() const {
    return optTaperDMS.Value() ? DMStoDD(txt1.Text()) : txt1.Text();
}

// The chosen mode and the angle option stay as they are.
void frmTapers::Command2_Click() {
    txt1.SetText("");
    txt2.SetText("");
    txt3.SetText("");
    txtTaperAns.SetText("");
}

void frmTapers::Command3_Click() {
    ShowForm(TheForm<frmtapersView>());
}

FENROW_REGISTER_FORM(frmTapers);
