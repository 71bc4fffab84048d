// The manual clock: waits, timer ticks and the wall clock across midnight.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/WindowOps.h"
#include "tests/support/HeadlessTest.h"

namespace {

// A timer whose handler can wait inside its own tick, as a long tick does.
class frmTicking : public forms::Form {
  public:
    // With an interval of 100, a 1.0 second advance gives ten ticks, so the interval is in
    // milliseconds.
    frmTicking() : Form("frmTicking"), Timer1(*this, "Timer1") {
        Timer1.SetInterval(100);
        Timer1.OnTimer([this] { Timer1_Timer(); });
    }
    // depth counts how many calls of this tick are active at once, and deepest keeps the largest
    // count. The wait inside the tick lets the loop run while the tick is still active, so a
    // re-entry would show there as depth 2.
    void Timer1_Timer() {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        WaitSeconds(waitInTick);
        --depth;
    }

    forms::Timer Timer1;
    // The wait, in seconds, that each tick makes; 0 means the tick makes no wait.
    float waitInTick = 0;
    int ticks = 0;
    int depth = 0;
    int deepest = 0;
};

class EventLoopTest : public HeadlessTest {};

TEST_F(EventLoopTest, ATimerTicksOncePerIntervalAsTimePasses) {
    frmTicking& f = TheForm<frmTicking>();
    loop.Advance(1.0);
    EXPECT_EQ(f.ticks, 10);
}

TEST_F(EventLoopTest, ATimerHandlerWaitingInsideItsOwnTickIsNeverEnteredAgain) {
    frmTicking& f = TheForm<frmTicking>();
    // A half-second wait inside each tick spans five intervals of the 100 ms timer.
    f.waitInTick = 0.5f;
    loop.Advance(1.0);

    EXPECT_EQ(f.deepest, 1);
    // Ticks at 0.1 and 0.7 s: those falling due during a tick's own wait are dropped.
    EXPECT_EQ(f.ticks, 2);
}

TEST_F(EventLoopTest, ADisabledTimerDoesNotTickAndStartsItsIntervalAfreshWhenEnabled) {
    frmTicking& f = TheForm<frmTicking>();
    // Trace: 0.05 s passes, then the timer is disabled for 1.0 s with no tick. Once it is enabled
    // again its interval counts from that moment, so 0.05 s gives no tick and another 0.06 s, 0.11
    // s in all, gives the first.
    loop.Advance(0.05);
    f.Timer1.SetEnabled(false);
    loop.Advance(1.0);
    EXPECT_EQ(f.ticks, 0);

    f.Timer1.SetEnabled(true);
    loop.Advance(0.05);
    EXPECT_EQ(f.ticks, 0);
    loop.Advance(0.06);
    EXPECT_EQ(f.ticks, 1);
}

TEST_F(EventLoopTest, ANewIntervalStartsFromTheMomentItIsSet) {
    frmTicking& f = TheForm<frmTicking>();
    // 0.09 s of the 100 ms interval has passed when the interval is set to 1000 ms. Counting from
    // the moment it is set, 0.5 s gives no tick and 1.1 s gives one.
    loop.Advance(0.09);
    f.Timer1.SetInterval(1000);
    loop.Advance(0.5);
    EXPECT_EQ(f.ticks, 0);
    loop.Advance(0.6);
    EXPECT_EQ(f.ticks, 1);
}

TEST_F(EventLoopTest, WaitSecondsWaitsAtLeastTheTimeAskedAndNoneForZeroOrLess) {
    struct Case {
        const char* why;
        float seconds;
        bool processes;
    };
    // A wait of zero or less processes no events, and the upper bound below allows it at most 10
    // ms of clock. A positive wait processes events and lasts at least its seconds but less than
    // 10 ms beyond them.
    const Case kCases[] = {
        {"zero seconds process no events", 0.0f, false},
        {"a negative wait processes no events", -1.0f, false},
        {"a short wait", 0.25f, true},
        {"the splash wait", 3.0f, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Durations are measured on the monotonic clock, which does not wrap at midnight.
        const double start = loop.MonotonicSeconds();
        const int before = loop.ProcessedEventCount();
        WaitSeconds(c.seconds);
        EXPECT_EQ(loop.ProcessedEventCount() > before, c.processes);
        EXPECT_GE(loop.MonotonicSeconds() - start, static_cast<double>(c.seconds));
        EXPECT_LT(loop.MonotonicSeconds() - start, std::max(0.0, static_cast<double>(c.seconds)) + 0.01);
    }
}

TEST_F(EventLoopTest, AWaitAcrossMidnightLastsItsSeconds) {
    // This puts the wall clock half a second before the end of a 86400-second day. After a 3 s
    // wait the monotonic clock has moved 3 s while the wall clock has wrapped to 2.5.
    loop.SetMidnightOffset(86399.5);
    EXPECT_NEAR(SecondsSinceMidnight(), 86399.5, 1e-3);
    WaitSeconds(3);

    EXPECT_GE(loop.MonotonicSeconds(), 3.0);
    EXPECT_LT(loop.MonotonicSeconds(), 3.01);
    EXPECT_NEAR(SecondsSinceMidnight(), 2.5, 0.02);
}

TEST_F(EventLoopTest, ATickThatUnloadsItsWindowStopsTheTicks) {
    frmTicking& f = TheForm<frmTicking>();
    int ticks = 0;
    // The handler unloads its own window on the first tick. Over the 1.0 s that follows only that
    // one tick runs, and no window stays loaded.
    f.Timer1.OnTimer([&ticks, &f] {
        ++ticks;
        UnloadForm(f);
    });
    loop.Advance(1.0);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(LoadedForms().empty());
}

TEST_F(EventLoopTest, ATickOutsideAnyHandlerMayUnloadItsWindow) {
    // The desktop's timer calls Fire directly; the window must outlive the tick's own bookkeeping.
    frmTicking& f = TheForm<frmTicking>();
    // Fire is called directly, not through loop.Advance, and the handler unloads the window from
    // inside that call.
    f.Timer1.OnTimer([&f] { UnloadForm(f); });
    f.Timer1.Fire();
    EXPECT_TRUE(LoadedForms().empty());
}

}  // namespace
