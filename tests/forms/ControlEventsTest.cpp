// Control events: property writes from code run Click at once, option buttons are exclusive within their
// container, list and combo selection as the user makes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Every control records its clicks by name, in order.
class frmControls : public forms::Form {
  public:
    // Every handler wired here appends to clicks, so a test can check both which Clicks ran and
    // their order by comparing one list.
    frmControls()
        : Form("frmControls"),
          chkDMS(*this, "chkDMS"),
          optInch(*this, "optInch"),
          optMetric(*this, "optMetric"),
          Frame1(*this, "Frame1"),
          Option1(*this, "Option1", 3),
          lstShapes(*this, "lstShapes"),
          cboSize(*this, "cboSize"),
          popMode(*this, "popMode"),
          Text1(*this, "Text1"),
          UpDown1(*this, "UpDown1") {
        chkDMS.OnClick([this] { clicks.push_back("chkDMS"); });
        optInch.OnClick([this] { clicks.push_back("optInch"); });
        optMetric.OnClick([this] { clicks.push_back("optMetric"); });
        // Moving the three Option1 buttons into Frame1 puts them in a group of their own, separate
        // from optInch and optMetric. Those two get no container here, so they stay one group on
        // the form.
        for (auto& option : Option1) option->SetContainer(Frame1);
        // The whole array shares one handler, which is given the index of the button that fired,
        // so the record "Option1(2)" names that element.
        Option1.OnClick([this](int index) { clicks.push_back("Option1(" + std::to_string(index) + ")"); });
        // Entries sit at index 0 Square, 1 Circle and 2 Hexagon; the list tests pick by these
        // indices and expect these texts in the log.
        for (const char* shape : {"Square", "Circle", "Hexagon"}) lstShapes.AddItem(shape);
        // Text() is read when Click runs, so the record shows the selection as it stands then; for
        // example, SetListIndex(2) logs "lstShapes Hexagon".
        lstShapes.OnClick([this] { clicks.push_back("lstShapes " + lstShapes.Text()); });
        // The entries are 0 "1/4", 1 "3/8" and 2 "1/2"; the typing tests match typed text against
        // these exactly.
        for (const char* size : {"1/4", "3/8", "1/2"}) cboSize.AddItem(size);
        cboSize.OnClick([this] { clicks.push_back("cboSize " + cboSize.Text()); });
        popMode.SetStyle(forms::ComboStyle::DropDownList);
        for (const char* mode : {"Drill", "Tap"}) popMode.AddItem(mode);
        popMode.OnClick([this] { clicks.push_back("popMode " + popMode.Text()); });
        // The spinner is bound to Text1 with a range of 0 to 6; the spinner test types into Text1
        // and expects every step to stay inside this range.
        UpDown1.Bind(Text1);
        UpDown1.SetRange(0, 6);
    }

    forms::CheckBox chkDMS;
    forms::OptionButton optInch;
    forms::OptionButton optMetric;
    forms::Frame Frame1;
    forms::ControlArray<forms::OptionButton> Option1;
    forms::ListBox lstShapes;
    forms::ComboBox cboSize;
    forms::ComboBox popMode;
    forms::TextBox Text1;
    forms::UpDown UpDown1;
    // This is the ordered log that every handler above writes to; tests clear it or compare it
    // whole.
    std::vector<std::string> clicks;
};

class ControlEventsTest : public HeadlessTest {
  protected:
    // f is the instance loaded when the fixture is built. A test that calls forms::ResetForms
    // fetches a new instance through TheForm instead, as the first table test does.
    frmControls& f = TheForm<frmControls>();
};

using Strings = std::vector<std::string>;

TEST_F(ControlEventsTest, WritesFromCodeRunClickAtOnceOnlyWhenTheValueChanges) {
    // Each case runs its writes on a freshly loaded form and compares the whole log, so a
    // preparing write such as SetValue(1) before SetValue(0) logs its own Click too.
    struct Case {
        const char* why;
        std::function<void(frmControls&)> write;
        Strings clicks;
    };
    const Case kCases[] = {
        {"ticking a check box", [](frmControls& w) { w.chkDMS.SetValue(1); }, {"chkDMS"}},
        {"unticking a ticked check box",
         [](frmControls& w) {
             // The first write ticks the box, so the second is a real change from 1 to 0; both
             // writes log, which gives two entries.
             w.chkDMS.SetValue(1);
             w.chkDMS.SetValue(0);
         },
         {"chkDMS", "chkDMS"}},
        {"a check box set to the value it holds", [](frmControls& w) { w.chkDMS.SetValue(0); }, {}},
        {"selecting an option button", [](frmControls& w) { w.optMetric.SetValue(true); }, {"optMetric"}},
        {"selecting the selected option button again",
         [](frmControls& w) {
             // The second write finds the button already selected, so it is no change and only one
             // Click is expected.
             w.optMetric.SetValue(true);
             w.optMetric.SetValue(true);
         },
         {"optMetric"}},
        {"clearing an option button runs no Click",
         [](frmControls& w) {
             // Clearing a selected button logs nothing, so the log keeps only the Click from
             // selecting it.
             w.optMetric.SetValue(true);
             w.optMetric.SetValue(false);
         },
         {"optMetric"}},
        {"a list index written from code",
         [](frmControls& w) { w.lstShapes.SetListIndex(2); },
         {"lstShapes Hexagon"}},
        {"the same list index written again",
         [](frmControls& w) {
             // Only the first write moves the selection to 2; the repeat is no change and runs no
             // Click.
             w.lstShapes.SetListIndex(2);
             w.lstShapes.SetListIndex(2);
         },
         {"lstShapes Hexagon"}},
        {"a list index of -1 on a list with no selection",
         [](frmControls& w) { w.lstShapes.SetListIndex(-1); },
         {}},
        {"a drop-down list index from code",
         [](frmControls& w) { w.popMode.SetListIndex(1); },
         {"popMode Tap"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // ResetForms destroys the loaded form, so the next TheForm builds one with design values:
        // box unticked, no option selected, no list selection. Without it, one case's state would
        // change which writes in the next case count as changes.
        forms::ResetForms();
        // The fixture's f belongs to the instance ResetForms just discarded, so this case uses the
        // fresh reference.
        frmControls& fresh = TheForm<frmControls>();
        c.write(fresh);
        EXPECT_EQ(fresh.clicks, c.clicks);
    }
}

TEST_F(ControlEventsTest, TheClickHandlerSeesTheNewValue) {
    int seen = -1;
    // This handler replaces the logging one; seeing 1 inside Click shows the value is stored
    // before Click runs.
    f.chkDMS.OnClick([&] { seen = f.chkDMS.Value(); });
    f.chkDMS.SetValue(1);
    EXPECT_EQ(seen, 1);
}

TEST_F(ControlEventsTest, UserClicksToggleACheckBoxAndSelectAnOptionButton) {
    // Each user click on a check box toggles it, 0 to 1 then back to 0, and each toggle logs one
    // Click.
    f.chkDMS.UserClick();
    EXPECT_EQ(f.chkDMS.Value(), 1);
    f.chkDMS.UserClick();
    EXPECT_EQ(f.chkDMS.Value(), 0);
    f.optInch.UserClick();
    EXPECT_TRUE(f.optInch.Value());
    EXPECT_EQ(f.clicks, (Strings{"chkDMS", "chkDMS", "optInch"}));
}

TEST_F(ControlEventsTest, OptionButtonsAreExclusiveWithinTheirContainerOnly) {
    // Trace: optInch is selected. Option1(0) is in Frame1 and leaves optInch alone. optMetric
    // clears optInch, since both are in the form-level group. Option1(2) clears Option1(0). Only
    // the four selections log; the buttons cleared log nothing.
    f.optInch.SetValue(true);
    f.Option1(0).SetValue(true);
    f.optMetric.SetValue(true);
    f.Option1(2).SetValue(true);

    EXPECT_FALSE(f.optInch.Value());
    EXPECT_TRUE(f.optMetric.Value());
    EXPECT_FALSE(f.Option1(0).Value());
    EXPECT_FALSE(f.Option1(1).Value());
    EXPECT_TRUE(f.Option1(2).Value());
    EXPECT_EQ(f.clicks, (Strings{"optInch", "Option1(0)", "optMetric", "Option1(2)"}));
}

TEST_F(ControlEventsTest, PickingTheSelectedListEntryAgainRunsClickAgain) {
    // Unlike SetListIndex from code, a user pick of the entry already selected runs Click again,
    // so picks 1, 1, 0 log three Clicks.
    f.lstShapes.UserPick(1);
    f.lstShapes.UserPick(1);
    f.lstShapes.UserPick(0);

    EXPECT_EQ(f.lstShapes.ListIndex(), 0);
    EXPECT_EQ(f.clicks, (Strings{"lstShapes Circle", "lstShapes Circle", "lstShapes Square"}));
}

TEST_F(ControlEventsTest, PickingAnEntryThatDoesNotExistIsAFault) {
    // 3 is one past the last entry, and -2 is below -1, the value for no selection; both throw
    // std::out_of_range before any Click.
    EXPECT_THROW(f.lstShapes.UserPick(3), std::out_of_range);
    EXPECT_THROW(f.lstShapes.SetListIndex(-2), std::out_of_range);
    EXPECT_TRUE(f.clicks.empty());
}

TEST_F(ControlEventsTest, TypingAnEntrysExactTextPicksItAndAnyOtherTextSelectsNothing) {
    struct Case {
        const char* why;
        const char* typed;
        int listIndex;
        Strings clicks;
    };
    const Case kCases[] = {
        {"text of no entry", "5/8", -1, {}},
        {"the exact text of an entry", "3/8", 1, {"cboSize 3/8"}},
        {"an entry's text with a blank after it", "3/8 ", -1, {}},
        {"the empty text", "", -1, {}},
        {"the text of the entry already picked", "1/2", 2, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Every case starts with entry 2, "1/2", picked and the log cleared, so the last case
        // types the text of the entry already picked.
        f.cboSize.UserPick(2);
        f.clicks.clear();
        // The typed text is kept exactly as typed. The selection moves to the entry whose text
        // matches exactly, or to -1, and Click runs only when that moves the selection onto an
        // entry that was not already picked.
        f.cboSize.UserType(c.typed);
        EXPECT_EQ(f.cboSize.Text(), c.typed);
        EXPECT_EQ(f.cboSize.ListIndex(), c.listIndex);
        EXPECT_EQ(f.cboSize.ListCount(), 3) << "typed text is never added as an entry";
        EXPECT_EQ(f.clicks, c.clicks);
    }
}

// Keystroke by keystroke the selection follows the text, and Click waits until the typing ends (Enter or
// leaving the box), so it runs once for the entry the user meant and never for one passed on the way.
TEST_F(ControlEventsTest, KeystrokesPickTheTypedEntryOnceWhenTheTypingEnds) {
    struct Case {
        const char* why;
        Strings edits;
        int listIndexWhileTyping;
        Strings clicks;
    };
    const Case kCases[] = {
        {"an entry typed letter by letter", {"3", "3/", "3/8"}, 1, {"cboSize 3/8"}},
        {"past an entry to a text of none", {"1", "1/", "1/4", "1/4 "}, -1, {}},
        {"away from an entry and back", {"1/4", "1/", "1/2"}, 2, {"cboSize 1/2"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The box is cleared from code, which runs no Click, so each case types from empty.
        f.cboSize.SetText("");
        f.clicks.clear();
        // Each edit is the whole box text after one keystroke, and the selection follows it. In
        // "away from an entry and back" the index goes 0, then -1, then 2, yet no Click runs for
        // entry 0.
        for (const std::string& edit : c.edits) f.cboSize.UserEdit(edit);
        EXPECT_EQ(f.cboSize.ListIndex(), c.listIndexWhileTyping);
        EXPECT_TRUE(f.clicks.empty()) << "no Click before the typing ends";
        f.cboSize.UserEndTyping();
        // Two end-of-typing events for the same text must still give at most one Click in total.
        f.cboSize.UserEndTyping();  // Enter, then the keyboard leaves the box
        EXPECT_EQ(f.clicks, c.clicks);
    }
}

TEST_F(ControlEventsTest, TextWrittenByCodeNeverRunsClick) {
    // The index follows the text to 1 even when code wrote it, but ending the typing runs no Click
    // for text that code wrote.
    f.cboSize.SetText("3/8");
    f.cboSize.UserEndTyping();
    EXPECT_EQ(f.cboSize.ListIndex(), 1);
    EXPECT_TRUE(f.clicks.empty());
}

// A pick from the drop-down after typing the same entry is the one Click of that choice.
TEST_F(ControlEventsTest, PickingTheTypedEntryRunsClickOnce) {
    // Typing "1/4" selects entry 0 without a Click. The pick runs the one Click, and the end of
    // typing that follows adds none for the same entry.
    f.cboSize.UserEdit("1/4");
    f.cboSize.UserPick(0);
    f.cboSize.UserEndTyping();
    EXPECT_EQ(f.clicks, Strings{"cboSize 1/4"});
}

TEST_F(ControlEventsTest, PickingAComboEntryAfterTypingRunsClickWithTheEntryText) {
    // "5/8" matches no entry. The pick then overwrites the box with the entry's own text, and that
    // is the text Click sees.
    f.cboSize.UserType("5/8");
    f.cboSize.UserPick(0);
    EXPECT_EQ(f.cboSize.Text(), "1/4");
    EXPECT_EQ(f.clicks, Strings{"cboSize 1/4"});
}

TEST_F(ControlEventsTest, RemovingEntriesKeepsTheSelectionOnTheSameEntry) {
    // Trace: Hexagon is picked at index 2. Removing index 0 shifts it to 1 and the selection
    // follows. Inserting Triangle at 0 shifts it back to 2. Removing index 2 removes Hexagon
    // itself, so the selection becomes -1 and the text becomes empty.
    f.lstShapes.UserPick(2);
    f.lstShapes.RemoveItem(0);
    EXPECT_EQ(f.lstShapes.Text(), "Hexagon");
    f.lstShapes.AddItem("Triangle", 0);
    EXPECT_EQ(f.lstShapes.Text(), "Hexagon");
    f.lstShapes.RemoveItem(2);
    EXPECT_EQ(f.lstShapes.ListIndex(), -1);
    EXPECT_EQ(f.lstShapes.Text(), "");
}

TEST_F(ControlEventsTest, TheSpinnerStepsFromWhatTheBoxShowsWithinItsRange) {
    struct Case {
        const char* why;
        const char* shown;
        bool up;
        const char* after;
    };
    // Worked cases: "9" is first brought down to 6, the top of the range, and then stepped down to
    // "5". "x" is no number, so the step starts from the spinner's own last value 0 and gives "1".
    const Case kCases[] = {
        {"up from a typed number", "3", true, "4"},
        {"down from a typed number", "3", false, "2"},
        {"up stops at the top of the range", "6", true, "6"},
        {"down stops at the bottom of the range", "0", false, "0"},
        {"a typed number beyond the range is brought into it", "9", false, "5"},
        {"text that is no number steps on from the last value", "x", true, "1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Resetting the spinner's own value to 0 fixes the "last value" the non-number case steps
        // from; typing then replaces what Text1 shows.
        f.UpDown1.SetValue(0);
        f.Text1.UserType(c.shown);
        c.up ? f.UpDown1.UserUp() : f.UpDown1.UserDown();
        EXPECT_EQ(f.Text1.Text(), c.after);
    }
}

}  // namespace
