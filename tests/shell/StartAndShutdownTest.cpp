// Start-up reads the stored settings and places the home window; closing it stores the position and
// closes every other window.

#include <optional>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "shell/frmSettings.h"
#include "tests/shell/ShellTest.h"

namespace {

class StartAndShutdownTest : public ShellTest {
  protected:
    // The combo's entries in index order.
    std::vector<std::string> LauncherEntries(const frmHome& home) const {
        std::vector<std::string> entries;
        for (int i = 0; i < home.Combo1.ListCount(); ++i) entries.push_back(home.Combo1.List(i));
        return entries;
    }
    std::optional<std::string> Stored(const std::string& section, const std::string& key) {
        return settings.Read("Velk", section, key);
    }
};

TEST_F(StartAndShutdownTest, FirstRunTakesEveryDefault) {
    gDecPlace = 2;  // left over from nothing: start-up must set it
    frmHome& home = StartProgram();

    // Defaults when nothing is stored: top 3420 and left 5000.
    EXPECT_EQ(home.Top(), 3420);
    EXPECT_EQ(home.Left(), 5000);
    EXPECT_EQ(gDecPlace, 4);
    EXPECT_EQ(LauncherEntries(home),
              (std::vector<std::string>{"Circle Segments", "Tapers", "Trigonometry (Right and Oblique)",
                                        "Polygons"}));
    EXPECT_EQ(home.Combo1.Text(), "Quick Launcher");
    EXPECT_EQ(home.Combo1.ListIndex(), -1);
    // Nothing is selected in either the combo or the list.
    EXPECT_EQ(home.lstSelection.ListIndex(), -1);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"frmHome"})
        << "the splash is closed before the home shows";
    EXPECT_TRUE(home.Visible());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(StartAndShutdownTest, ThePositionOfTheLastRunComesBack) {
    frmHome& home = StartProgram();
    home.SetTop(1200);
    home.SetLeft(800);
    CloseProgram();

    EXPECT_EQ(Stored("Xpos", "Xpos"), "1200") << "section Xpos holds the top edge";
    EXPECT_EQ(Stored("Ypos", "Ypos"), "800") << "section Ypos holds the left edge";
    frmHome& again = StartProgram();
    EXPECT_EQ(again.Top(), 1200);
    EXPECT_EQ(again.Left(), 800);
}

TEST_F(StartAndShutdownTest, APositionBeyondWhatTheStoreHoldsIsClampedSoItReadsBack) {
    struct Case {
        const char* why;
        int top, left;
        const char* storedTop;
        const char* storedLeft;
    };
    // Values outside -32768..32767 are stored at the nearest edge, for example 70000 becomes
    // "32767" and -64000 becomes "-32768".
    const Case kCases[] = {
        {"far below and right, on a second screen", 40000, 70000, "32767", "32767"},
        {"minimised far out to the top left", -64000, -40000, "-32768", "-32768"},
        {"the edge values themselves fit", 32767, -32768, "32767", "-32768"},
        {"negative but in range", -7, -15, "-7", "-15"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        frmHome& home = StartProgram();
        home.SetTop(c.top);
        home.SetLeft(c.left);
        CloseProgram();
        EXPECT_EQ(Stored("Xpos", "Xpos"), c.storedTop);
        EXPECT_EQ(Stored("Ypos", "Ypos"), c.storedLeft);
        frmHome& again = StartProgram();
        // IntegerToText renders the reloaded position, so it compares directly with the stored
        // text.
        EXPECT_EQ(IntegerToText(again.Top()), c.storedTop);
        EXPECT_EQ(IntegerToText(again.Left()), c.storedLeft);
        CloseProgram();
    }
}

TEST_F(StartAndShutdownTest, AStoredPositionThatIsNoWholeNumberOfTwipsFallsBackToTheDefault) {
    struct Case {
        const char* why;
        const char* stored;
        int top;
    };
    // Text that cannot be read gives the default top of 3420. A fraction rounds half to even, so
    // 1200.5 gives 1200, and surrounding blanks are trimmed.
    const Case kCases[] = {
        {"no number", "abc", 3420},
        {"empty", "", 3420},
        {"beyond 16 bits", "40000", 3420},
        {"a fraction rounds half to even", "1200.5", 1200},
        {"blanks around the number are read", " 900 ", 900},
        {"negative", "-30", -30},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        settings.Write("Velk", "Xpos", "Xpos", c.stored);
        settings.Write("Velk", "Ypos", "Ypos", c.stored);
        frmHome& home = StartProgram();
        EXPECT_EQ(home.Top(), c.top);
        // Both keys get the same text, so left equals top unless it fell back to its own default
        // of 5000.
        EXPECT_EQ(home.Left(), c.top == 3420 ? 5000 : c.top);
        // Clears the loaded forms, so the next start loads the home window afresh and reads the
        // newly written value.
        forms::ResetForms();
    }
}

TEST_F(StartAndShutdownTest, StoredDecimalPlacesFrom0To6AreUsedAndAnythingElseGives4) {
    struct Case {
        const char* why;
        const char* stored;
        int places;
    };
    const Case kCases[] = {
        {"a valid setting", "2", 2},
        {"zero places", "0", 0},
        {"the most places", "6", 6},
        {"one too many", "7", 4},
        {"negative", "-1", 4},
        {"no number", "abc", 4},
        {"empty", "", 4},
        {"half rounds up to even", "5.5", 6},
        {"half rounds down to even", "4.5", 4},
        {"text after the number", "3x", 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        settings.Write("Velk", "Reg", "DecPlace", c.stored);
        // Set to 3 first, so a result of 4 comes from start-up's fallback and not from a leftover
        // value.
        gDecPlace = 3;
        StartProgram();
        EXPECT_EQ(gDecPlace, c.places);
        forms::ResetForms();
    }
}

TEST_F(StartAndShutdownTest, TheLauncherHoldsTheStoredNamesInEntryOrderWhateverTheyAre) {
    // Key "2" stays unset and keeps its default, Tapers. Stored names are not checked against the
    // calculators.
    settings.Write("Velk", "Quicklaunch", "1", "Bolt Circle");
    settings.Write("Velk", "Quicklaunch", "3", "No such calculator");
    settings.Write("Velk", "Quicklaunch", "4", "Three Wire Check");

    frmHome& home = StartProgram();

    EXPECT_EQ(LauncherEntries(home),
              (std::vector<std::string>{"Bolt Circle", "Tapers", "No such calculator", "Three Wire Check"}));
    EXPECT_EQ(home.Combo1.Text(), "Quick Launcher");
}

TEST_F(StartAndShutdownTest, ClosingTheHomeWindowClosesEveryOtherWindowAndTheirInputsAreLost) {
    // This fixture does not register the calculator windows itself, so they are provided here.
    ProvideCalculatorWindows();
    frmHome& home = StartProgram();
    home.lstSelection.UserPick(28);  // "Three Wire Check"
    const std::string designText = FirstTextBox("frmThreeWire").Text();
    FirstTextBox("frmThreeWire").UserType("0.0577");
    home.Command1.UserClick();
    home.mnuSettings.UserClick();
    TheForm<frmSettings>().Text1.UserType("5");
    home.mnuAbout.UserClick();
    home.mnuDisclaimer.UserClick();
    // Six windows: home, frmThreeWire, form1, frmSettings, frmAbout and frmDisclaimer.
    ASSERT_EQ(LoadedNames().size(), 6u);

    CloseProgram();

    EXPECT_TRUE(LoadedNames().empty());
    // The position was never moved, so its defaults are written.
    EXPECT_EQ(Stored("Xpos", "Xpos"), "3420");
    EXPECT_EQ(Stored("Ypos", "Ypos"), "5000");
    EXPECT_EQ(Stored("Reg", "DecPlace"), std::nullopt) << "closing applies no typed setting";

    frmHome& again = StartProgram();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"frmHome"});
    again.lstSelection.UserPick(28);
    // The reopened calculator shows its design text, so the typed input went with the unload.
    EXPECT_EQ(FirstTextBox("frmThreeWire").Text(), designText);
}

TEST_F(StartAndShutdownTest, AFailedPositionWriteDoesNotKeepTheProgramFromEnding) {
    ProvideCalculatorWindows();
    frmHome& home = StartProgram();
    home.Command3.UserClick();
    // Writes fail only from here, so the position write made while closing is the one that fails.
    settings.FailWrites(true);

    CloseProgram();

    EXPECT_TRUE(LoadedNames().empty());
    EXPECT_TRUE(boxes.Shown().empty()) << "nothing is reported at shutdown";
}

}  // namespace
