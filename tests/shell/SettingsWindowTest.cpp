// The settings window: decimal places and quick-launcher entries, applied at once and stored.

#include <optional>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "shell/frmSettings.h"
#include "tests/shell/ShellTest.h"

namespace {

// Exact message texts: Prompts() must match them character for character.
const std::string kPlacesRefused = "Error, Please enter a whole number from 0 to 6 for the decimal places.";
const std::string kItemRefused = "Error, Please enter a number from 1 to 4 for the quick launcher item.";
const std::string kNotStored = "Error, The setting could not be saved.";
// Shown when the places cannot be written. The store-failure test shows that they still apply for
// this run.
const std::string kPlacesNotStored =
    "Error, The decimal places could not be saved; they hold until the program closes.";

class SettingsWindowTest : public ShellTest {
  protected:
    // Opens through the home window's menu, so frmHome is loaded as well.
    frmSettings& OpenSettings() {
        StartProgram().mnuSettings.UserClick();
        return TheForm<frmSettings>();
    }
    // std::nullopt when the key was never written. The tests use this to prove that nothing was
    // stored.
    std::optional<std::string> Stored(const std::string& section, const std::string& key) {
        return settings.Read("Velk", section, key);
    }
    // Reads the entries from the home window's combo, so the tests see what the user would see.
    std::vector<std::string> Launcher() {
        const forms::ComboBox& launcher = TheForm<frmHome>().Combo1;
        std::vector<std::string> entries;
        for (int i = 0; i < launcher.ListCount(); ++i) entries.push_back(launcher.List(i));
        return entries;
    }
    // Selects the calculator by its list text, as the user clicks it.
    void Choose(frmSettings& window, const std::string& name) {
        // Matches the whole text and returns after the first match. FAIL() returns only from this
        // helper, so the calling test carries on after a missing name.
        for (int i = 0; i < window.lstSelection.ListCount(); ++i)
            if (window.lstSelection.List(i) == name) return window.lstSelection.UserPick(i);
        FAIL() << name << " is not in the list";
    }
};

TEST_F(SettingsWindowTest, OpensWithTheStoredPlacesTheFirstItemAndTheFirstCalculator) {
    settings.Write("Velk", "Reg", "DecPlace", "3");
    frmSettings& window = OpenSettings();
    EXPECT_EQ(window.Text1.Text(), "3");
    // The item box always opens at 1, whatever is stored.
    EXPECT_EQ(window.Text2.Text(), "1");
    EXPECT_EQ(window.lstSelection.ListIndex(), 0);
    EXPECT_EQ(window.lstSelection.Text(), "Ball Drop");
    ASSERT_EQ(window.lstSelection.ListCount(), 34);
    const frmHome& home = TheForm<frmHome>();
    // Same 34 entries, in the same order as the home window's list.
    for (int i = 0; i < 34; ++i) EXPECT_EQ(window.lstSelection.List(i), home.lstSelection.List(i));
    // Selecting index 0 on open must not load a calculator.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"frmHome", "frmSettings"}))
        << "its list opens nothing";
}

TEST_F(SettingsWindowTest, WithNothingStoredTheBoxShowsFourPlaces) {
    // With nothing stored, the box shows 4, the same default start-up uses.
    EXPECT_EQ(OpenSettings().Text1.Text(), "4");
}

TEST_F(SettingsWindowTest, ApplyingDecimalPlacesStoresThemAsTypedAndUsesThemAtOnce) {
    struct Case {
        const char* why;
        const char* typed;
        int places;
    };
    const Case kCases[] = {
        {"a usual setting", "2", 2},
        {"whole numbers", "0", 0},
        {"the most places", "6", 6},
        {"blanks around the number", " 5 ", 5},
        {"a half rounds to even, as at start-up", "4.5", 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        frmSettings& window = OpenSettings();
        window.Text1.UserType(c.typed);
        window.Command1.UserClick();
        EXPECT_EQ(gDecPlace, c.places);
        // Stores the text exactly as typed, so " 5 " and "4.5" are kept raw and parsed again at
        // the next start.
        EXPECT_EQ(Stored("Reg", "DecPlace"), c.typed);
        EXPECT_TRUE(boxes.Shown().empty()) << "no message on success";
        CloseProgram();
        // Reset between runs, so the next check depends on start-up reading the stored text.
        gDecPlace = 4;
        StartProgram();
        EXPECT_EQ(gDecPlace, c.places) << "the next start uses it too";
        CloseProgram();
    }
}

TEST_F(SettingsWindowTest, DecimalPlacesThatAreNoWholeNumberFrom0To6AreRefusedAndNothingChanges) {
    // Out of range, not a number, empty, trailing text, 6.6 (which would round to 7), exponent
    // form and 40000 are all refused.
    const char* kTyped[] = {"7", "-1", "abc", "", "3x", "6.6", "1e1", "40000"};
    for (const char* typed : kTyped) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        settings.Write("Velk", "Reg", "DecPlace", "3");
        frmSettings& window = OpenSettings();
        window.Text1.UserType(typed);
        window.Command1.UserClick();
        // Exactly one prompt per attempt. ClearShown below empties the list for the next case.
        EXPECT_EQ(Prompts(), std::vector<std::string>{kPlacesRefused});
        EXPECT_EQ(boxes.Shown().back().title, "Program Message");
        EXPECT_EQ(gDecPlace, 3);
        EXPECT_EQ(Stored("Reg", "DecPlace"), "3");
        // The refused text stays in the box for the user to correct.
        EXPECT_EQ(window.Text1.Text(), typed);
        boxes.ClearShown();
        CloseProgram();
    }
}

TEST_F(SettingsWindowTest, TheSpinnersStayWithinWhatTheButtonsAccept) {
    struct Case {
        const char* why;
        // Pointers to members let one table drive both spinner and box pairs.
        forms::UpDown frmSettings::*spinner;
        forms::TextBox frmSettings::*box;
        const char* shown;
        bool up;
        const char* after;
    };
    const Case kCases[] = {
        {"places step up", &frmSettings::UpDown1, &frmSettings::Text1, "4", true, "5"},
        {"places stop at 6", &frmSettings::UpDown1, &frmSettings::Text1, "6", true, "6"},
        {"places stop at 0", &frmSettings::UpDown1, &frmSettings::Text1, "0", false, "0"},
        {"item steps up", &frmSettings::UpDown2, &frmSettings::Text2, "1", true, "2"},
        {"item stops at 4", &frmSettings::UpDown2, &frmSettings::Text2, "4", true, "4"},
        {"item stops at 1", &frmSettings::UpDown2, &frmSettings::Text2, "1", false, "1"},
    };
    // One window serves every case. Each case types its starting value first, so no case depends
    // on the one before.
    frmSettings& window = OpenSettings();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        (window.*c.box).UserType(c.shown);
        c.up ? (window.*c.spinner).UserUp() : (window.*c.spinner).UserDown();
        EXPECT_EQ((window.*c.box).Text(), c.after);
    }
    // After the cases, Text1 holds "0" and Text2 holds "1". Applying 0 places is silent, and
    // setting item 1 gives the single confirmation.
    window.Command1.UserClick();
    window.Command2.UserClick();
    EXPECT_EQ(Prompts().size(), 1u) << "only the launcher's confirmation";
}

TEST_F(SettingsWindowTest, SettingAnItemStoresItAndPutsItIntoTheLauncherAtOnce) {
    frmSettings& window = OpenSettings();
    Choose(window, "Tapers");
    window.Text2.UserType("2");
    window.Command2.UserClick();

    // Stored under key "2" as the list text.
    EXPECT_EQ(Stored("Quicklaunch", "2"), "Tapers");
    // Only entry 2 is replaced; the others keep their defaults.
    EXPECT_EQ(Launcher(), (std::vector<std::string>{"Circle Segments", "Tapers",
                                                    "Trigonometry (Right and Oblique)", "Polygons"}));
    EXPECT_EQ(TheForm<frmHome>().Combo1.Text(), "Quick Launcher");
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"OK Quick Launcher Item # 2 is now set to launch \r\nTapers"});
    EXPECT_EQ(boxes.Shown().back().title, "Program Message");
}

TEST_F(SettingsWindowTest, SettingTheSameItemTwiceKeepsFourEntriesWithTheLastName) {
    frmSettings& window = OpenSettings();
    window.Text2.UserType("4");
    Choose(window, "I K - I J  Arc Center");
    window.Command2.UserClick();
    Choose(window, "Two Ball Angle Check [Face to Ball]");
    window.Command2.UserClick();

    // The second apply replaces entry 4 in place, so the launcher still has four entries.
    EXPECT_EQ(Launcher(),
              (std::vector<std::string>{"Circle Segments", "Tapers", "Trigonometry (Right and Oblique)",
                                        "Two Ball Angle Check [Face to Ball]"}));
    EXPECT_EQ(Prompts().back(),
              "OK Quick Launcher Item # 4 is now set to launch \r\nTwo Ball Angle Check [Face to Ball]");
    // After CloseProgram, Launcher() reaches home again through TheForm, so the last entry has to
    // come from the stored setting.
    CloseProgram();
    EXPECT_EQ(Launcher().back(), "Two Ball Angle Check [Face to Ball]") << "the next start shows it too";
}

TEST_F(SettingsWindowTest, AnItemOtherThan1To4IsRefusedAndNothingChanges) {
    // Only the exact text "1" to "4" is accepted. Unlike the places box, surrounding blanks, a
    // decimal point or a sign are refused.
    const char* kTyped[] = {"0", "5", "", " 2", "2 ", "2.0", "+2", "two"};
    for (const char* typed : kTyped) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        frmSettings& window = OpenSettings();
        Choose(window, "Sine Plate");
        window.Text2.UserType(typed);
        window.Command2.UserClick();
        EXPECT_EQ(Prompts(), std::vector<std::string>{kItemRefused});
        EXPECT_EQ(Launcher(), (std::vector<std::string>{"Circle Segments", "Tapers",
                                                        "Trigonometry (Right and Oblique)", "Polygons"}));
        // None of the four keys has been written.
        for (const char* key : {"1", "2", "3", "4"}) EXPECT_EQ(Stored("Quicklaunch", key), std::nullopt);
        EXPECT_EQ(window.Text2.Text(), typed);
        boxes.ClearShown();
        CloseProgram();
    }
}

TEST_F(SettingsWindowTest, WhenTheStoreCannotBeWrittenTheUserIsTold) {
    frmSettings& window = OpenSettings();
    // Writes fail only from here on; opening the window read the store normally.
    settings.FailWrites(true);
    Choose(window, "Sine Plate");
    window.Text2.UserType("3");
    window.Command2.UserClick();
    window.Text1.UserType("2");
    window.Command1.UserClick();

    // Prompts follow the click order: the item first, then the places.
    EXPECT_EQ(Prompts(), (std::vector<std::string>{kNotStored, kPlacesNotStored}));
    EXPECT_EQ(Launcher(), (std::vector<std::string>{"Circle Segments", "Tapers",
                                                    "Trigonometry (Right and Oblique)", "Polygons"}))
        << "the launcher stays as it was";
    // The launcher stays unchanged, yet the places take effect for this run even though they were
    // not stored.
    EXPECT_EQ(gDecPlace, 2) << "the decimal places still take effect for this run";
    EXPECT_EQ(Stored("Reg", "DecPlace"), std::nullopt);
}

TEST_F(SettingsWindowTest, ReopenedAfterClosingItShowsTheStoredValuesAfresh) {
    frmSettings& window = OpenSettings();
    window.Text1.UserType("1");
    window.Command1.UserClick();
    window.Text1.UserType("5");  // typed, never applied
    window.Text2.UserType("3");
    Choose(window, "Tapers");
    // Closing discards what was typed but never applied.
    UnloadForm(window);

    TheForm<frmHome>().mnuSettings.UserClick();

    frmSettings& again = TheForm<frmSettings>();
    // Shows the stored "1" applied earlier, not the unapplied "5". The item box is back at 1 and
    // the list at its first entry.
    EXPECT_EQ(again.Text1.Text(), "1");
    EXPECT_EQ(again.Text2.Text(), "1");
    EXPECT_EQ(again.lstSelection.ListIndex(), 0);
}

}  // namespace
