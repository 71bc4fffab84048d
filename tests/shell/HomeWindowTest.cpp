// The home window opens the calculators: from its list, its quick launcher, its buttons and menus.

#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "tests/shell/ShellTest.h"

namespace {

// Pairs an entry's text with the form name its pick must load. kList positions match lstSelection
// positions, so the later tests pick by number: 4 is Circle Segments, 26 is Tapers and 28 is Three
// Wire Check.
struct Calculator {
    const char* name;
    const char* window;
};

// The list, byte for byte, with the window each entry opens.
const Calculator kList[] = {
    {"Ball Drop", "frmBallDrop"},
    {"Ball Substitution", "frmBallSub"},
    {"Circle Data", "frmCircleData"},
    {"Circle Divided", "frmCirDivided"},
    {"Circle Segments", "frmCircSegments"},
    {"Countersink", "frmCounterSink"},
    {"Cusp Height<-->Step Over", "frmCusp"},
    {"DD <--> DMS", "frmDDtoDMS"},
    {"Distance Between Two Points", "frmDistTwoPoints"},
    {"Dove Tails", "frmRoll"},
    {"Drill Tip Compensation", "frmDrillTip"},
    {"Gage Pin in a Diamond Shape", "frmPinInaDiamond"},
    {"I K - I J  Arc Center", "frmIK"},
    {"Intersection of Two Lines", "frmIntersect"},
    {"IPM <--> IPR", "frmIpmIpr"},
    {"Material Weight & Length", "frmWeight"},
    {"Middle of Two Points", "frmMidTwoPoints"},
    {"Min. & Max. Ball Diameters", "frmMinMaxBall"},
    {"Polar Coordinates", "frmPolar"},
    {"Polygons", "frmPolygons"},
    {"SFM <--> RPM", "frmSfmToRpm"},
    {"Shift and Rotation of Points", "frmRotate"},
    {"Sine Plate", "frmSinePlate"},
    {"Slope and Angle of a Line", "frmInclineOfLine"},
    {"Tangency Points & Distances", "frmTangency"},
    {"Tap Drill Sizes", "frmTap"},
    {"Tapers", "frmTapers"},
    {"Three Point Arc Center", "frmArcCenter"},
    {"Three Wire Check", "frmThreeWire"},
    {"Tool Radius Compensation", "frmTRC"},
    {"Trigonometry (Right and Oblique)", "frmTrigMain"},
    {"True Position", "frmTruePos"},
    {"Two Ball Angle Check [Ball to Ball]", "frmBallToBall"},
    {"Two Ball Angle Check [Face to Ball]", "frmFaceToBall"},
};

class HomeWindowTest : public ShellTest {
  protected:
    // Registers a factory for every calculator name before any test starts the program, so the
    // home window can load each one by name.
    HomeWindowTest() { ProvideCalculatorWindows(); }

    // Opens nothing else: only these windows are loaded, each of them shown.
    void ExpectOpen(const std::vector<std::string>& windows) {
        // Compares the whole ordered list of loaded names. An extra window or a different load
        // order fails, even when every expected window is shown.
        EXPECT_EQ(LoadedNames(), windows);
        for (const std::string& name : windows) {
            forms::Form* form = LoadedWindow(name);
            // The null check comes first, so a window that is not loaded fails with its name
            // instead of being dereferenced.
            EXPECT_TRUE(form != nullptr && form->Visible()) << name;
        }
    }
    // Unlike LoadedWindow, it throws logic_error when the window is not loaded. A test that then
    // hides or unloads it stops with the name rather than dereferencing null.
    forms::Form& OpenWindow(const std::string& name) {
        forms::Form* form = LoadedWindow(name);
        if (form == nullptr) throw std::logic_error(name + " is not open");
        return *form;
    }
};

TEST_F(HomeWindowTest, TheWindowIsTheProgramsMainWindow) {
    frmHome& home = StartProgram();
    EXPECT_EQ(home.Caption(), "Fenrow\x99");
    EXPECT_TRUE(home.ShowInTaskbar());
    EXPECT_EQ(home.ClientWidth(), 4425);
    EXPECT_EQ(home.ClientHeight(), 4665);
    EXPECT_EQ(home.Command1.Caption(), "Area / Volume");
    EXPECT_EQ(home.Command2.Caption(), "");
    EXPECT_EQ(home.Command3.Caption(), "Conversions");
    EXPECT_EQ(home.Command4.Caption(), "Quick Code");
    EXPECT_EQ(home.mnuInfo.Caption(), "Info");
    EXPECT_EQ(home.mnuOptions.Caption(), "Options");
    const std::vector<std::pair<const forms::Menu*, const char*>> entries = {
        {&home.mnuDisclaimer, "Disclaimer"}, {&home.mnuAbout, "About"}, {&home.mnuSettings, "Settings"}};
    for (const auto& [menu, caption] : entries) {
        EXPECT_EQ(menu->Caption(), caption);
        // The caption is compared as a std::string because the pair holds a const char*. Settings
        // must hang under Options, and Disclaimer and About under Info.
        EXPECT_EQ(menu->ParentMenu(), caption == std::string("Settings") ? &home.mnuOptions : &home.mnuInfo);
    }
    const std::vector<const forms::Control*> tabOrder = {&home.lstSelection, &home.Command1, &home.Command2,
                                                         &home.Command3,     &home.Combo1,   &home.Command4};
    // Compares neighbours from index 1, so the six controls need strictly rising TabIndex values
    // in this order. Gaps between them are allowed.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        EXPECT_LT(tabOrder[i - 1]->TabIndex(), tabOrder[i]->TabIndex()) << tabOrder[i]->Name();
}

TEST_F(HomeWindowTest, EveryListEntryOpensItsCalculator) {
    frmHome& home = StartProgram();
    // An ASSERT, so the loop never indexes past a shorter list.
    ASSERT_EQ(home.lstSelection.ListCount(), 34);
    for (int index = 0; index < 34; ++index) {
        const Calculator& c = kList[index];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(home.lstSelection.List(index), c.name);
        home.lstSelection.UserPick(index);
        ExpectOpen({"frmHome", c.window});
        EXPECT_EQ(home.lstSelection.ListIndex(), index) << "the entry stays selected";
        // Unloading before the next pick keeps ExpectOpen's exact list at two windows.
        UnloadForm(*LoadedWindow(c.window));
    }
}

TEST_F(HomeWindowTest, ChoosingAnOpenCalculatorAgainBringsItForwardWithItsInputs) {
    frmHome& home = StartProgram();
    home.lstSelection.UserPick(28);
    FirstTextBox("frmThreeWire").UserType("0.0577");
    // Hidden rather than unloaded, so the form and its typed text survive. The later pick must
    // show it again without loading a fresh one.
    HideForm(OpenWindow("frmThreeWire"));  // behind other windows, as far as the model can tell
    home.lstSelection.UserPick(26);

    // Index 26 moved the selection away, so picking 28 is a change again. frmThreeWire keeps its
    // load position ahead of frmTapers, and it must be visible.
    home.lstSelection.UserPick(28);

    ExpectOpen({"frmHome", "frmThreeWire", "frmTapers"});
    EXPECT_EQ(FirstTextBox("frmThreeWire").Text(), "0.0577");
}

TEST_F(HomeWindowTest, ClickingTheSelectedEntryAgainReopensAClosedCalculatorWithDesignValues) {
    frmHome& home = StartProgram();
    home.lstSelection.UserPick(26);
    // The design text is captured before typing. The check after reopening then proves a fresh
    // instance, not the unloaded one's state.
    const std::string designText = FirstTextBox("frmTapers").Text();
    FirstTextBox("frmTapers").UserType("1.25");
    UnloadForm(OpenWindow("frmTapers"));

    // Same index as the current selection: the click must still open the window, although
    // ListIndex does not change.
    home.lstSelection.UserPick(26);

    ExpectOpen({"frmHome", "frmTapers"});
    EXPECT_EQ(FirstTextBox("frmTapers").Text(), designText);
}

TEST_F(HomeWindowTest, MovingTheSelectionWithTheKeyboardOpensEachEntryInTurn) {
    frmHome& home = StartProgram();
    // SetListIndex changes the selection without UserPick. Each change loads its window, and none
    // is closed, so three calculators stay open.
    home.lstSelection.SetListIndex(0);
    home.lstSelection.SetListIndex(1);
    home.lstSelection.SetListIndex(2);
    ExpectOpen({"frmHome", "frmBallDrop", "frmBallSub", "frmCircleData"});
}

TEST_F(HomeWindowTest, ClearingTheSelectionOpensNothing) {
    frmHome& home = StartProgram();
    home.lstSelection.SetListIndex(4);
    UnloadForm(OpenWindow("frmCircSegments"));
    // Index -1 clears the selection. frmCircSegments was unloaded first, so an open window here
    // could only come from the -1 change.
    home.lstSelection.SetListIndex(-1);
    ExpectOpen({"frmHome"});
}

TEST_F(HomeWindowTest, EveryLauncherNameOpensItsCalculatorAndTheLauncherShowsItsNameAgain) {
    // The 34 list names plus two names that launch a window but are not list entries.
    std::vector<Calculator> names(std::begin(kList), std::end(kList));
    names.push_back({"Bolt Circle", "frmBoltCircle"});
    names.push_back({"Grid Hole Pattern", "frmGrid"});
    for (const Calculator& c : names) {
        SCOPED_TRACE(c.name);
        // Written before StartProgram, so start-up reads it into launcher entry 3, which is Combo1
        // index 2.
        settings.Write("Velk", "Quicklaunch", "3", c.name);
        frmHome& home = StartProgram();
        home.Combo1.UserPick(2);
        ExpectOpen({"frmHome", c.window});
        EXPECT_EQ(home.Combo1.Text(), "Quick Launcher");
        // After launching, the combo shows its heading with no selection and still holds four
        // entries.
        EXPECT_EQ(home.Combo1.ListIndex(), -1);
        EXPECT_EQ(home.Combo1.ListCount(), 4);
        // Closing each time lets the next start read the newly written entry.
        CloseProgram();
    }
}

TEST_F(HomeWindowTest, ALauncherNameThatNamesNoCalculatorOpensNothing) {
    // A name must match exactly: a change of case, a trailing blank or an empty name opens
    // nothing.
    const char* kNames[] = {"Bolt circle", "tapers", "Tapers ", "Ball Drop ", "No such calculator", ""};
    for (const char* name : kNames) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        // Key "1" fills Combo1 index 0.
        settings.Write("Velk", "Quicklaunch", "1", name);
        frmHome& home = StartProgram();
        home.Combo1.UserPick(0);
        ExpectOpen({"frmHome"});
        EXPECT_EQ(home.Combo1.Text(), "Quick Launcher");
        CloseProgram();
    }
}

TEST_F(HomeWindowTest, PickingTheSameLauncherEntryTwiceOpensItBothTimes) {
    // With the default entries, index 1 is Tapers.
    frmHome& home = StartProgram();
    home.Combo1.UserPick(1);
    UnloadForm(OpenWindow("frmTapers"));
    // A launch leaves ListIndex at -1, as the launcher test above shows, so picking the same index
    // again still counts as a change.
    home.Combo1.UserPick(1);
    ExpectOpen({"frmHome", "frmTapers"});
}

TEST_F(HomeWindowTest, TypingALauncherEntrysExactNameOpensItAndNothingElseDoes) {
    struct Case {
        const char* why;
        const char* typed;
        std::vector<std::string> open;
    };
    const Case kCases[] = {
        {"an entry's name", "Tapers", {"frmHome", "frmTapers"}},
        {"the start of an entry's name", "Tape", {"frmHome"}},
        {"a list entry's name that is no launcher entry", "Ball Drop", {"frmHome"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        frmHome& home = StartProgram();
        // The typed text must equal a launcher entry in full. A prefix, or a name that is only in
        // the list, opens nothing.
        home.Combo1.UserType(c.typed);
        ExpectOpen(c.open);
        CloseProgram();
    }
}

TEST_F(HomeWindowTest, ButtonsAndMenusOpenTheirWindows) {
    struct Case {
        const char* why;
        // A plain function pointer: the captureless lambdas below convert to it.
        void (*click)(frmHome&);
        const char* window;
    };
    const Case kCases[] = {
        {"Area / Volume", [](frmHome& home) { home.Command1.UserClick(); }, "form1"},
        {"Conversions", [](frmHome& home) { home.Command3.UserClick(); }, "frmConversions"},
        {"Quick Code", [](frmHome& home) { home.Command4.UserClick(); }, "frmQuickCode"},
        {"Info, Disclaimer", [](frmHome& home) { home.mnuDisclaimer.UserClick(); }, "frmDisclaimer"},
        {"Info, About", [](frmHome& home) { home.mnuAbout.UserClick(); }, "frmAbout"},
        {"Options, Settings", [](frmHome& home) { home.mnuSettings.UserClick(); }, "frmSettings"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        frmHome& home = StartProgram();
        c.click(home);
        ExpectOpen({"frmHome", c.window});
        CloseProgram();
    }
}

TEST_F(HomeWindowTest, TheCalculatorButtonStartsTheDesktopsCalculator) {
    // Only allowed programs start. Without this call the click takes the failure path tested next.
    platform.AllowProgram("calc.exe");
    frmHome& home = StartProgram();
    home.Command2.UserClick();
    // Exactly one program is started, and no message box appears.
    EXPECT_EQ(platform.Started(), std::vector<std::string>{"calc.exe"});
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(HomeWindowTest, WithoutACalculatorTheButtonSaysSo) {
    frmHome& home = StartProgram();
    home.Command2.UserClick();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].prompt, "Can't find the calculator!");
    EXPECT_EQ(boxes.Shown()[0].title, "Program Message");
    EXPECT_EQ(boxes.Shown()[0].flags, 48);
    // The failure message leaves only the home window loaded.
    ExpectOpen({"frmHome"});
}

}  // namespace
