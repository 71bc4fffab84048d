/*
 * Converts a feed per minute to a feed per revolution or back, from the cutter size, the tooth
 * count, the feed and a speed. The IPR/IPM options set the caption of the feed row. The check box
 * switches the speed row between surface feet and revolutions per minute. Neither handler clears
 * any input. Form_Load gives both variable captions the values that match the starting state (IPR
 * chosen, box unchecked). Calculate gathers the four texts once into FeedTexts for both
 * FeedRefusal and FeedAnswer. It then passes the direction, the speed unit and gDecPlace.
 */
#include "gauging/shopdata/frmIpmIpr.h"

#include "common/Messages.h"
#include "common/Settings.h"
#include "common/ShopAnswer.h"
#include "forms/Runtime.h"
#include "gauging/shopdata/SpeedsAndFeeds.h"

namespace {
const std::string kSurfaceSpeed = "Surface Feet Per Minute";
const std::string kSpindleSpeed = "Revolutions Per Minute";
const std::string kFeedPerMinute = "Inches per Minute";
const std::string kFeedPerRevolution = "Inches per Revolution";
}  // namespace

frmIpmIpr::frmIpmIpr() : Form("frmIpmIpr") {
    SetCaption("IPM<-->IPR");
    SetClientSize(5040, 4860);

    Frame1.SetCaption("Convert to:");
    Frame1.Move(240, 240, 4560, 615);
    optIpr.SetContainer(Frame1);
    optIpr.SetCaption("IPR");
    optIpr.Move(480, 255, 1215, 255);
    // With IPR to be found, the typed feed is per minute, which is the caption Form_Load sets.
    optIpr.SetValue(true);
    optIpm.SetContainer(Frame1);
    optIpm.SetCaption("IPM");
    optIpm.Move(2520, 255, 1215, 255);
    chkRevPerMin.SetCaption("Using Revolutions per Minute");
    chkRevPerMin.Move(240, 1020, 3255, 285);

    // The feed and speed rows are placed with empty captions. Form_Load and the click handlers
    // fill them in.
    forms::PlaceCaptionedRows({{Label1, txtCutter, "Cutter Size or Diameter"},
                               {Label3, txtFlutes, "# of Teeth (1 for lathe)"},
                               {lblChipLoad, txtChipLoad, ""},
                               {lblRpmOrSfm, txtSfm2, ""}},
                              1440, 2400, 2040);

    lblAns.SetMultiLine(true);
    lblAns.Move(240, 3180, 4560, 900);
    Command2.SetCaption("Clear All");
    Command2.Move(240, 4260, 1215, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(3585, 4260, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    optIpr.OnClick([this] { optIpr_Click(); });
    optIpm.OnClick([this] { optIpm_Click(); });
    chkRevPerMin.OnClick([this] { chkRevPerMin_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmIpmIpr::Form_Load() {
    lblRpmOrSfm.SetCaption(kSurfaceSpeed);
    lblChipLoad.SetCaption(kFeedPerMinute);
}

void frmIpmIpr::optIpr_Click() {
    // Converting to IPR means the feed typed in is per minute. Converting to IPM means it is per
    // revolution.
    if (optIpr.Value()) lblChipLoad.SetCaption(kFeedPerMinute);
}

void frmIpmIpr::optIpm_Click() {
    if (optIpm.Value()) lblChipLoad.SetCaption(kFeedPerRevolution);
}

void frmIpmIpr::chkRevPerMin_Click() {
    // A checked box (value 1) means the speed typed is RPM. Any other value keeps the
    // surface-speed caption.
    lblRpmOrSfm.SetCaption(chkRevPerMin.Value() == 1 ? kSpindleSpeed : kSurfaceSpeed);
}

void frmIpmIpr::Command1_Click() {
    // The texts are read once, so the refusal check and the answer see the same input.
    const FeedTexts texts{txtChipLoad.Text(), txtSfm2.Text(), txtCutter.Text(), txtFlutes.Text()};
    const std::string refusal = FeedRefusal(texts);
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    // The calculating text stays in lblAns until WriteAnswer writes the result there.
    lblAns.SetText(kCalculatingText);
    // optIpm selected asks for a feed per minute, and the checked box says txtSfm2 holds RPM
    // rather than SFM.
    WriteAnswer(lblAns, FeedAnswer(optIpm.Value(), chkRevPerMin.Value() == 1, texts, gDecPlace));
}

// The option buttons and the check box keep their state, so the captions stay correct after
// clearing.
void frmIpmIpr::Command2_Click() {
    txtCutter.SetText("");
    txtChipLoad.SetText("");
    txtFlutes.SetText("");
    txtSfm2.SetText("");
    lblAns.SetText("");
}

FENROW_REGISTER_FORM(frmIpmIpr);
