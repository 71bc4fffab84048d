// The splash during start-up: three captions one second apart, closed after three seconds, and only
// then the home window shown.

#include <cmath>
#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "shell/ProductTexts.h"
#include "shell/frmSplash.h"
#include "tests/shell/ShellTest.h"

namespace {

// A time in seconds on the manual clock plus a text label for what happened.
struct Event {
    double seconds;
    std::string what;
};

// Watches the windows come and go and the splash caption change, each with the time on the manual clock.
class Timeline : public forms::FormHost, public forms::FormView {
  public:
    explicit Timeline(forms::ManualEventLoop& clock) : clock_(clock) {}

    // Attaches itself as a view only to the splash, so ControlChanged sees only that form's
    // controls.
    void Loaded(forms::Form& form) override {
        if (form.Name() == "frmSplash") form.AttachView(this);
    }
    void Shown(forms::Form& form, forms::ShowMode) override {
        Record("shown " + form.Name());
        // Records the caption the splash is shown with, so the first caption appears even if it
        // was set before showing.
        if (auto* splash = dynamic_cast<frmSplash*>(&form))
            Record("caption " + splash->lblProductName.Caption());
    }
    void Hidden(forms::Form& form) override { Record("hidden " + form.Name()); }
    void Unloaded(forms::Form& form) override { Record("closed " + form.Name()); }
    void ControlChanged(forms::Control& control, forms::Property property) override {
        if (property == forms::Property::Caption && control.Name() == "lblProductName")
            Record("caption " + static_cast<forms::Label&>(control).Caption());
    }
    void FormChanged(forms::Property) override {}

    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> What() const {
        std::vector<std::string> what;
        for (const Event& event : events_) what.push_back(event.what);
        return what;
    }
    double When(const std::string& what) const {
        for (const Event& event : events_)
            if (event.what == what) return event.seconds;
        // NAN when the event never happened, so any EXPECT_NEAR that uses it fails.
        return NAN;
    }

  private:
    // Timestamps come from the manual loop's monotonic seconds, not from wall time.
    void Record(const std::string& what) { events_.push_back({clock_.MonotonicSeconds(), what}); }
    forms::ManualEventLoop& clock_;
    std::vector<Event> events_;
};

class SplashTest : public ShellTest {
  protected:
    // Installed in the constructor, so the host sees every load during start-up.
    SplashTest() { forms::SetFormHost(&timeline); }
    ~SplashTest() override {
        // Forms are reset while timeline is still the host and still alive; members are destroyed
        // only after this body has run.
        forms::ResetForms();
        forms::SetFormHost(nullptr);
    }
    // Built on the fixture's loop, so recorded times follow the same clock the program waits on.
    Timeline timeline{loop};
};

// A single clock step; the tolerances below are multiples of it.
constexpr double kClockStep = forms::ManualEventLoop::kStepSeconds;

TEST_F(SplashTest, ShowsThreeCaptionsOneSecondApartThenTheHomeWindow) {
    StartProgram();

    EXPECT_EQ(timeline.What(),
              (std::vector<std::string>{"shown frmSplash", "caption " + kProductAndVersion,
                                        "caption " + kLegalNotice, "caption " + kEditionsLine,
                                        "closed frmSplash", "shown frmHome"}));
    const double shown = timeline.When("shown frmSplash");
    const double notice = timeline.When("caption " + kLegalNotice);
    const double editions = timeline.When("caption " + kEditionsLine);
    const double closed = timeline.When("closed frmSplash");
    // The first gap allows ten steps, looser than the two steps allowed for the later gaps.
    EXPECT_NEAR(notice - shown, 1.0, 10 * kClockStep) << "the product name shows for one second";
    EXPECT_NEAR(editions - notice, 1.0, 2 * kClockStep) << "the legal notice shows for one second";
    EXPECT_NEAR(closed - editions, 1.0, 2 * kClockStep) << "the editions line shows for one second";
    EXPECT_GE(closed - shown, 3.0);
    // The home window must appear within one step of the splash closing.
    EXPECT_LE(timeline.When("shown frmHome"), closed + kClockStep) << "the home window follows at once";
    EXPECT_TRUE(gSplashDone);
}

TEST_F(SplashTest, TheCaptionSequenceRunsOncePerRun) {
    StartProgram();
    CloseProgram();
    const std::size_t firstRun = timeline.Events().size();

    StartProgram();

    const std::vector<std::string> both = timeline.What();
    // Events after the first run's count belong to the second start.
    const std::vector<std::string> secondRun(both.begin() + static_cast<long>(firstRun), both.end());
    // On the second start, only the product caption shows; the legal notice and editions line are
    // not repeated.
    EXPECT_EQ(secondRun, (std::vector<std::string>{"shown frmSplash", "caption " + kProductAndVersion,
                                                   "closed frmSplash", "shown frmHome"}));
    EXPECT_GE(timeline.Events().back().seconds - timeline.Events()[firstRun].seconds, 3.0)
        << "the splash still stays three seconds";
}

TEST(WaitSeconds, WaitsTheGivenTimeWhileEventsFlow) {
    struct Case {
        const char* why;
        float seconds;
        // The clock's offset from midnight. At 86399.5 it is half a second before midnight, so a
        // two-second wait crosses it.
        double midnightOffset;
        bool processesEvents;
    };
    const Case kCases[] = {
        {"no wait at all", 0, 0, false},
        {"a negative wait returns at once", -2, 0, false},
        {"one second", 1, 0, true},
        {"across midnight the wait still lasts its seconds", 2, 86399.5, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        forms::ManualEventLoop clock;
        clock.SetMidnightOffset(c.midnightOffset);
        forms::InstallEventLoop(&clock);
        WaitSeconds(c.seconds);
        forms::InstallEventLoop(nullptr);
        // Zero and negative waits return without processing any events.
        EXPECT_EQ(clock.ProcessedEventCount() > 0, c.processesEvents);
        if (c.processesEvents) {
            EXPECT_GE(clock.MonotonicSeconds(), c.seconds);
            // The wait ends no earlier than its target and within two clock steps of it.
            EXPECT_LT(clock.MonotonicSeconds(), c.seconds + 2 * kClockStep);
        }
    }
}

}  // namespace
