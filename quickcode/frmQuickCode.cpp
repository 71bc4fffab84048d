/*
 * Builds the Quick Code chooser: an image above five equal buttons stacked in one column, each of
 * which opens one program-generator or hole-pattern window by its registered name. The window
 * keeps no state of its own.
 */
#include "quickcode/frmQuickCode.h"

#include <iterator>

#include "common/WindowOps.h"

frmQuickCode::frmQuickCode() : Form("frmQuickCode") {
    SetCaption("Quick Code");
    SetClientSize(2880, 3900);

    Picture1.SetPicture("qc_chooser_icon.svg");
    Picture1.SetStretch(false);
    Picture1.Move(1080, 240, 720, 720);

    // Five buttons of one size, one above the other.
    forms::CommandButton* const buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5};
    const char* const captions[] = {"Bolt Circle", "Grid Hole Pattern", "Thread Milling", "Lathe Drilling",
                                    "Lathe Threading"};
    int top = 1200;
    // Each button sits 480 below the last and is 420 high, leaving a gap of 60; the fifth starts
    // at 1200 + 4 × 480 = 3120 and ends at 3540, inside the 3900 client height.
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        buttons[i]->SetCaption(captions[i]);
        buttons[i]->Move(360, top, 2160, 420);
        top += 480;
    }

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
}

void frmQuickCode::Command1_Click() {
    forms::ShowFormByName("frmBoltCircle");
}

void frmQuickCode::Command2_Click() {
    forms::ShowFormByName("frmGrid");
}

void frmQuickCode::Command3_Click() {
    forms::ShowFormByName("frmThdMill");
}

void frmQuickCode::Command4_Click() {
    forms::ShowFormByName("frmLatheDrill");
}

void frmQuickCode::Command5_Click() {
    forms::ShowFormByName("frmLatheThread");
}

FENROW_REGISTER_FORM(frmQuickCode);
