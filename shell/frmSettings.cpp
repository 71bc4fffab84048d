#include "shell/frmSettings.h"

#include <algorithm>
#include <array>

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "shell/CalculatorTable.h"
#include "shell/StoredSettings.h"
#include "shell/frmHome.h"

namespace {

const std::string kDecimalPlacesRefused =
    "Error, Please enter a whole number from 0 to 6 for the decimal places.";
const std::string kLauncherItemRefused =
    "Error, Please enter a number from 1 to 4 for the quick launcher item.";
const std::string kSettingNotStored = "Error, The setting could not be saved.";
// The new places are used at once all the same; only the next start falls back to what was stored.
const std::string kDecimalPlacesNotStored =
    "Error, The decimal places could not be saved; they hold until the program closes.";

// The item box must hold exactly what its spinner writes.
constexpr std::array<const char*, kQuickLaunchEntries> kLauncherItems{"1", "2", "3", "4"};

int LauncherEntryNamed(const std::string& item) {
    const auto found = std::find(kLauncherItems.begin(), kLauncherItems.end(), item);
    return found == kLauncherItems.end() ? 0 : static_cast<int>(found - kLauncherItems.begin()) + 1;
}

std::string LauncherSetMessage(int entry, const std::string& name) {
    return "OK Quick Launcher Item #" + NumberToText(static_cast<double>(entry)) + " is now set to launch " +
           kNewLine + name;
}

}  // namespace

frmSettings::frmSettings() : Form("frmSettings") {
    SetCaption("Settings");
    SetIcon("fenrow.svg");
    SetBorderStyle(forms::BorderStyle::FixedDialog);
    SetStartUpPosition(forms::StartPosition::CenterScreen);
    SetShowInTaskbar(false);
    SetClientSize(4410, 4830);

    Image1.SetPicture("fenrow.svg");
    Image1.Move(3690, 165, 480, 480);
    Label1.SetCaption("Decimal Place Setting");
    Label1.Move(240, 285, 2300, 255);
    Text1.SetText("1");
    Text1.Move(2640, 240, 600, 315);
    UpDown1.Bind(Text1);
    UpDown1.SetRange(0, 6);
    UpDown1.Move(3240, 240, 255, 315);
    Command1.SetCaption("Apply Decimal Place Setting");
    Command1.Move(240, 750, 3930, 420);
    for (const CalculatorEntry& entry : ListedCalculators()) lstSelection.AddItem(entry.name);
    lstSelection.Move(240, 1320, 3930, 2010);
    Label2.SetCaption("Quick launcher Item #");
    Label2.Move(240, 3585, 2300, 255);
    Text2.SetText("1");
    Text2.Move(2640, 3540, 600, 315);
    UpDown2.Bind(Text2);
    UpDown2.SetRange(1, 4);
    UpDown2.Move(3240, 3540, 255, 315);
    Command2.SetCaption("Set Quick Launcher");
    Command2.Move(240, 4050, 3930, 420);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmSettings::Form_Load() {
    Text1.SetText(
        ReadSetting(kSettingsApplication, kDecimalPlacesSection, kDecimalPlacesKey, kDefaultDecimalPlaces));
    lstSelection.SetListIndex(0);
}

// "Apply Decimal Place Setting": stored as typed, used by every calculation from now on, even when the
// store cannot keep it.
void frmSettings::Command1_Click() {
    const auto places = DecimalPlacesFrom(Text1.Text());
    if (!places) {
        ShowProgramMessage(kDecimalPlacesRefused);
        return;
    }
    const bool stored =
        WriteSetting(kSettingsApplication, kDecimalPlacesSection, kDecimalPlacesKey, Text1.Text());
    gDecPlace = *places;
    if (!stored) ShowProgramMessage(kDecimalPlacesNotStored);
}

// "Set Quick Launcher": stores the selected calculator for the entry and shows it in the launcher at once.
void frmSettings::Command2_Click() {
    const std::string key = Text2.Text();
    const int entry = LauncherEntryNamed(key);
    if (entry == 0) {
        ShowProgramMessage(kLauncherItemRefused);
        return;
    }
    const std::string name = lstSelection.Text();
    if (!WriteSetting(kSettingsApplication, kQuickLaunchSection, key, name)) {
        ShowProgramMessage(kSettingNotStored);
        return;
    }
    PutIntoQuickLauncher(entry, key);
    ShowProgramMessage(LauncherSetMessage(entry, name));
}

// The launcher shows what the store now holds, in entry order; its text field stays as it is.
void frmSettings::PutIntoQuickLauncher(int entry, const std::string& key) {
    forms::ComboBox& launcher = TheForm<frmHome>().Combo1;
    launcher.RemoveItem(entry - 1);
    launcher.AddItem(ReadSetting(kSettingsApplication, kQuickLaunchSection, key, DefaultQuickLaunchName(1)),
                     entry - 1);
}

FENROW_REGISTER_FORM(frmSettings);
