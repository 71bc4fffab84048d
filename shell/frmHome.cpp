/*
 * Runs the main window: the constructor lays out the buttons, the quick launcher and the
 * calculator list and wires their handlers; Form_Load reads the decimal places, the stored
 * position and the launcher names from the settings store, then holds the splash up for three
 * seconds. Picks in the list, the launcher or the buttons open other windows by name, and
 * unloading writes the position back before closing every other window.
 */
#include "shell/frmHome.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "shell/CalculatorTable.h"
#include "shell/ProductTexts.h"
#include "shell/StoredSettings.h"
#include "shell/frmAbout.h"
#include "shell/frmDisclaimer.h"
#include "shell/frmSettings.h"
#include "shell/frmSplash.h"

namespace {

const std::string kQuickLauncherText = "Quick Launcher";
const std::string kCalculatorMissing = "Can't find the calculator!";
constexpr float kSplashSeconds = 3;

// The store keeps positions as 16-bit whole numbers of twips. A minimised window or one far out on
// another screen may lie beyond them: clamp, so the stored text always reads back at the next start.
std::string PositionText(int twips) {
    // For example, a left edge of 40000 is stored as 32767 and one of -40000 as -32768.
    return IntegerToText(std::clamp<int>(twips, std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max()));
}

int StoredPosition(const std::string& section, std::int16_t defaultTwips) {
    // Section and key share one name; text that does not convert to a whole number gives back the
    // default, so a damaged top entry puts the top edge at 3420.
    const auto stored =
        TextToInteger(ReadSetting(kSettingsApplication, section, section, IntegerToText(defaultTwips)));
    return stored.value_or(defaultTwips);
}

}  // namespace

frmHome::frmHome() : Form("frmHome") {
    SetCaption(kProductName);
    SetIcon("fenrow.svg");
    SetBorderStyle(forms::BorderStyle::FixedDialog);
    SetStartUpPosition(forms::StartPosition::Manual);
    SetShowInTaskbar(true);
    SetClientSize(4425, 4665);
    PlaceDesign();

    Command4.OnClick([this] { Command4_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Combo1.OnClick([this] { Combo1_Click(); });
    lstSelection.OnClick([this] { lstSelection_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    mnuDisclaimer.OnClick([this] { mnuDisclaimer_Click(); });
    mnuAbout.OnClick([this] { mnuAbout_Click(); });
    mnuSettings.OnClick([this] { mnuSettings_Click(); });
}

void frmHome::PlaceDesign() {
    Command4.SetCaption("Quick Code");
    Command4.Move(165, 165, 1980, 420);
    Command1.SetCaption("Area / Volume");
    Command1.Move(2280, 165, 1980, 420);
    Image1.SetPicture("fenrow.svg");
    Image1.Move(772, 660, 765, 765);
    Command3.SetCaption("Conversions");
    Command3.Move(2280, 855, 1980, 420);
    Combo1.SetStyle(forms::ComboStyle::DropDownCombo);
    Combo1.SetText(kQuickLauncherText);
    Combo1.Move(165, 1530, 4095, 315);
    // The list rows follow the table's order, which lstSelection_Click relies on when it turns a
    // row index back into a window.
    for (const CalculatorEntry& entry : ListedCalculators()) lstSelection.AddItem(entry.name);
    lstSelection.Move(165, 1935, 4095, 2010);
    Command2.SetPicture("calculator.svg");
    Command2.Move(3660, 4035, 600, 480);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    // Focus starts on the list; Tab then walks the buttons and the launcher in the shop's usual order.
    forms::Control* tabOrder[] = {&lstSelection, &Command1, &Command2, &Command3, &Combo1, &Command4};
    int tabIndex = 0;
    for (forms::Control* control : tabOrder) control->SetTabIndex(tabIndex++);
}

void frmHome::Form_Load() {
    // Text that is not a whole number from 0 to 6, such as "9", falls back to 4 places.
    gDecPlace = DecimalPlacesFrom(ReadSetting(kSettingsApplication, kDecimalPlacesSection, kDecimalPlacesKey,
                                              kDefaultDecimalPlaces))
                    .value_or(kFallbackDecimalPlaces);
    PlaceAtStoredPosition();
    FillQuickLauncher();
    // Runs last, so the position and the launcher are in place before the wait starts.
    ShowSplash();
}

void frmHome::PlaceAtStoredPosition() {
    const int top = StoredPosition(kTopEdgeSection, kDefaultTop);
    const int left = StoredPosition(kLeftEdgeSection, kDefaultLeft);
    SetTop(top);
    SetLeft(left);
}

void frmHome::FillQuickLauncher() {
    // Keys "1" to "4" hold the entries; an entry not yet stored gets its default name, and each is
    // inserted at position entry - 1 so the list keeps launcher order.
    for (int entry = 1; entry <= kQuickLaunchEntries; ++entry)
        Combo1.AddItem(ReadSetting(kSettingsApplication, kQuickLaunchSection, IntegerToText(entry),
                                   DefaultQuickLaunchName(entry)),
                       entry - 1);
}

// The splash stays up while the wait keeps events flowing, so its timer can change its captions.
void frmHome::ShowSplash() {
    frmSplash& splash = TheForm<frmSplash>();
    ShowForm(splash);
    WaitSeconds(kSplashSeconds);
    UnloadForm(splash);
}

// Cancel is never set, so closing the home window is never refused.
void frmHome::Form_Unload(int& Cancel) {
    (void)Cancel;
    StorePosition();
    UnloadOtherForms("frmHome");
}

void frmHome::StorePosition() {
    const std::string left = PositionText(Left());
    const std::string top = PositionText(Top());
    WriteSetting(kSettingsApplication, kTopEdgeSection, kTopEdgeSection, top);
    WriteSetting(kSettingsApplication, kLeftEdgeSection, kLeftEdgeSection, left);
}

void frmHome::Command4_Click() {
    forms::ShowFormByName("frmQuickCode");
}

void frmHome::Command1_Click() {
    forms::ShowFormByName("form1");
}

void frmHome::Command3_Click() {
    forms::ShowFormByName("frmConversions");
}

// Whatever was picked, the launcher shows its own name again, ready for the next pick.
void frmHome::Combo1_Click() {
    // The combo also takes typed text; a name LauncherWindow does not know opens nothing, and the
    // prompt comes back either way.
    const std::string window = LauncherWindow(Combo1.Text());
    if (!window.empty()) forms::ShowFormByName(window);
    Combo1.SetText(kQuickLauncherText);
}

void frmHome::lstSelection_Click() {
    const auto calculators = ListedCalculators();
    const int index = lstSelection.ListIndex();
    // An index outside the table, such as a negative one, opens nothing.
    if (index < 0 || index >= static_cast<int>(calculators.size())) return;
    forms::ShowFormByName(calculators[static_cast<std::size_t>(index)].window);
}

void frmHome::Command2_Click() {
    // If the desktop calculator cannot be started, the user gets a message instead.
    if (!RunProgram("calc.exe")) ShowProgramMessage(kCalculatorMissing);
}

void frmHome::mnuDisclaimer_Click() {
    ShowForm(TheForm<frmDisclaimer>());
}

void frmHome::mnuAbout_Click() {
    ShowForm(TheForm<frmAbout>());
}

void frmHome::mnuSettings_Click() {
    ShowForm(TheForm<frmSettings>());
}

FENROW_REGISTER_FORM(frmHome);
