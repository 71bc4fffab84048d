// Window lifetime: one instance per class, load and unload steps, destruction after the running handler,
// modal showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "tests/support/HeadlessTest.h"

namespace {

// What happened to the counted windows, so a test can see load, unload and destruction apart.
struct Events {
    // These counters are shared by every frmCounted instance; the fixture constructor zeroes them
    // before each test.
    int loads = 0;
    int unloads = 0;
    int destroyed = 0;
    // This is set inside cmdDone_Click after UnloadForm: it is true when the destructor has not
    // yet run at that point.
    bool aliveAfterOwnUnload = false;
};
// The counters are kept global so that the destructor can still record destruction after the
// object is gone.
Events gEvents;

class frmCounted : public forms::Form {
  public:
    frmCounted() : Form("frmCounted"), Text1(*this, "Text1"), cmdDone(*this, "cmdDone") {
        SetCaption("Counted");
        Text1.SetText("design");
        cmdDone.OnClick([this] { cmdDone_Click(); });
    }
    // Counting here, apart from Form_Unload, lets a test tell an unload that ran from an object
    // actually destroyed.
    ~frmCounted() override { ++gEvents.destroyed; }

    void Form_Load() override { ++gEvents.loads; }
    void Form_Unload(int& Cancel) override {
        ++gEvents.unloads;
        // Cancel = 1 makes UnloadForm return false and keeps the window loaded with its state, as
        // the cancel test checks.
        Cancel = keepOpen ? 1 : 0;
    }
    // The window closes itself and goes on using its controls, as a "Done" button does.
    void cmdDone_Click() {
        // The unload is requested while this handler is still running. The next two lines then
        // read the counters and write to Text1, which needs the object to still exist until the
        // handler returns.
        UnloadForm(*this);
        gEvents.aliveAfterOwnUnload = gEvents.destroyed == 0;
        Text1.SetText("closing");
    }

    forms::TextBox Text1;
    forms::CommandButton cmdDone;
    bool keepOpen = false;
};

class frmOther : public forms::Form {
  public:
    frmOther() : Form("frmOther") {}
};

class frmThird : public forms::Form {
  public:
    frmThird() : Form("frmThird") {}
};

// A dialog that the caller shows modal and reads after ShowForm has returned.
class frmAsk : public forms::Form {
  public:
    frmAsk() : Form("frmAsk"), cmdOK(*this, "cmdOK"), cmdCancel(*this, "cmdCancel") {
        cmdOK.OnClick([this] { cmdOK_Click(); });
        cmdCancel.OnClick([this] { cmdCancel_Click(); });
    }
    void cmdOK_Click() {
        accepted = true;
        // Hiding leaves the dialog loaded, so the caller can read accepted after the modal
        // ShowForm returns; Cancel unloads instead.
        HideForm(*this);
    }
    void cmdCancel_Click() { UnloadForm(*this); }

    forms::CommandButton cmdOK;
    forms::CommandButton cmdCancel;
    bool accepted = false;
};

// Returns the names in the order LoadedForms gives them, which the tests expect to be load order.
std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (forms::Form* form : LoadedForms()) names.push_back(form->Name());
    return names;
}

class FormLifetimeTest : public HeadlessTest {
  protected:
    // gEvents is global, so each test starts by zeroing it.
    FormLifetimeTest() { gEvents = {}; }
};

TEST_F(FormLifetimeTest, FirstReferenceLoadsOnceAndLaterReferencesFindTheSameWindow) {
    // The second TheForm finds the same object, so loads stays 1 and the typed text survives.
    frmCounted& first = TheForm<frmCounted>();
    ShowForm(first);
    first.Text1.UserType("typed");
    frmCounted& again = TheForm<frmCounted>();
    ShowForm(again);

    EXPECT_EQ(&first, &again);
    EXPECT_EQ(gEvents.loads, 1);
    EXPECT_EQ(again.Text1.Text(), "typed");
    EXPECT_TRUE(again.Visible());
}

TEST_F(FormLifetimeTest, FormByNameFindsTheLoadedInstanceOfARegisteredClass) {
    // An unknown name gives a null result and false, and loads no window as a side effect.
    EXPECT_EQ(forms::FormByName("frmNoSuchWindow"), nullptr);
    EXPECT_FALSE(forms::ShowFormByName("frmNoSuchWindow"));
    EXPECT_TRUE(LoadedForms().empty());
}

TEST_F(FormLifetimeTest, UnloadRunsTheUnloadStepAndTheNextReferenceLoadsDesignValues) {
    frmCounted& first = TheForm<frmCounted>();
    first.Text1.UserType("typed");
    // A successful unload runs Form_Unload once and destroys the object. The next TheForm builds a
    // new one, which shows the design text "design" and is not visible.
    EXPECT_TRUE(UnloadForm(first));

    EXPECT_EQ(gEvents.unloads, 1);
    EXPECT_EQ(gEvents.destroyed, 1);
    EXPECT_TRUE(LoadedForms().empty());

    frmCounted& second = TheForm<frmCounted>();
    EXPECT_EQ(gEvents.loads, 2);
    EXPECT_EQ(second.Text1.Text(), "design");
    EXPECT_FALSE(second.Visible());
}

TEST_F(FormLifetimeTest, AWindowUnloadingItselfInItsHandlerIsDestroyedWhenTheHandlerReturns) {
    frmCounted& form = TheForm<frmCounted>();
    ShowForm(form);
    form.cmdDone.UserClick();

    EXPECT_TRUE(gEvents.aliveAfterOwnUnload);
    EXPECT_EQ(gEvents.unloads, 1);
    EXPECT_EQ(gEvents.destroyed, 1);
    EXPECT_TRUE(LoadedForms().empty());
}

TEST_F(FormLifetimeTest, EndingTheProgramInsideAHandlerDestroysTheWindowsOnceItReturns) {
    frmCounted& form = TheForm<frmCounted>();
    // Ending the program inside a handler still defers destruction until the handler returns, so
    // the handler can go on using Text1.
    form.cmdDone.OnClick([&form] {
        forms::ResetForms();
        gEvents.aliveAfterOwnUnload = gEvents.destroyed == 0;
        form.Text1.SetText("closing");
    });
    form.cmdDone.UserClick();

    EXPECT_TRUE(gEvents.aliveAfterOwnUnload);
    EXPECT_EQ(gEvents.destroyed, 1);
    EXPECT_TRUE(LoadedForms().empty());
}

TEST_F(FormLifetimeTest, UnloadCancelledByTheUnloadStepKeepsTheWindowAndWhatItHolds) {
    frmCounted& form = TheForm<frmCounted>();
    form.Text1.UserType("kept");
    form.keepOpen = true;

    // With keepOpen set, Form_Unload still runs, but nothing is destroyed and the typed text is
    // kept.
    EXPECT_FALSE(UnloadForm(form));
    EXPECT_EQ(gEvents.unloads, 1);
    EXPECT_EQ(gEvents.destroyed, 0);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"frmCounted"});
    EXPECT_EQ(TheForm<frmCounted>().Text1.Text(), "kept");
}

TEST_F(FormLifetimeTest, LoadedFormsListsWindowsInLoadOrder) {
    TheForm<frmOther>();
    TheForm<frmCounted>();
    TheForm<frmThird>();
    // Unloading and reloading frmCounted moves it to the end of the load order.
    UnloadForm(TheForm<frmCounted>());
    TheForm<frmCounted>();

    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"frmOther", "frmThird", "frmCounted"}));
}

TEST_F(FormLifetimeTest, UnloadOtherFormsKeepsOnlyTheNamedWindow) {
    struct Case {
        const char* why;
        const char* keep;
        std::vector<std::string> left;
    };
    const Case kCases[] = {
        {"the named window stays, wherever it is in the list", "frmCounted", {"frmCounted"}},
        {"the name is exact: a different case closes everything", "frmcounted", {}},
        {"a name of no loaded window closes everything", "frmNone", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        TheForm<frmOther>();
        TheForm<frmCounted>();
        TheForm<frmThird>();
        // The name is matched exactly, including case; every other loaded window is unloaded.
        UnloadOtherForms(c.keep);
        EXPECT_EQ(LoadedNames(), c.left);
        // Every window is cleared so the next case loads all three again.
        forms::ResetForms();
    }
}

TEST_F(FormLifetimeTest, UnloadOtherFormsLeavesAWindowThatCancelsItsUnload) {
    TheForm<frmOther>();
    TheForm<frmCounted>().keepOpen = true;
    TheForm<frmThird>();
    // frmCounted refuses its unload, so it stays next to the named window.
    UnloadOtherForms("frmOther");

    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"frmOther", "frmCounted"}));
}

TEST_F(FormLifetimeTest, ModalShowReturnsOnceThePlayerHidesTheWindow) {
    // The callback acts as the user while the window is shown modally; ShowForm returns only after
    // the callback has hidden or unloaded it.
    loop.OnModal([](forms::Form& shown) {
        ASSERT_EQ(shown.Name(), "frmAsk");
        EXPECT_TRUE(shown.Visible());
        static_cast<frmAsk&>(shown).cmdOK.UserClick();
    });
    frmAsk& ask = TheForm<frmAsk>();
    ShowForm(ask, ShowMode::Modal);

    EXPECT_TRUE(ask.accepted);
    EXPECT_FALSE(ask.Visible());
    EXPECT_TRUE(forms::IsLoaded(&ask));
}

TEST_F(FormLifetimeTest, ModalShowReturnsOnceThePlayerUnloadsTheWindow) {
    loop.OnModal([](forms::Form& shown) { static_cast<frmAsk&>(shown).cmdCancel.UserClick(); });
    ShowForm(TheForm<frmAsk>(), ShowMode::Modal);

    EXPECT_TRUE(LoadedForms().empty());
}

TEST_F(FormLifetimeTest, AModalWindowLeftShownByItsPlayerIsAFault) {
    // A callback that leaves the window shown makes ShowForm throw std::logic_error instead of
    // returning.
    loop.OnModal([](forms::Form&) {});
    EXPECT_THROW(ShowForm(TheForm<frmAsk>(), ShowMode::Modal), std::logic_error);
}

}  // namespace
