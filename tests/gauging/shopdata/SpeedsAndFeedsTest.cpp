/*
 * Tests two machining forms. frmSfmToRpm turns surface feet per minute and a diameter into
 * revolutions per minute, or the reverse, to one place. frmIpmIpr converts a feed between inches
 * per revolution and per minute, using a surface or spindle speed, a cutter diameter and a tooth
 * count, and reports the feed per tooth and the other speed. Both forms keep their last answer on
 * a refusal and empty it when a result overflows a double.
 */
#include <string>
#include <vector>

#include "common/Messages.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/shopdata/frmIpmIpr.h"
#include "gauging/shopdata/frmSfmToRpm.h"
#include "tests/support/HeadlessTest.h"

namespace {

class frmSfmToRpmTest : public HeadlessTest {
  protected:
    // findRpm clicks optRpm. Both boxes are retyped on every call, so nothing from the previous
    // case remains in them.
    frmSfmToRpm& Calculate(bool findRpm, const char* speed, const char* diameter) {
        auto& f = TheForm<frmSfmToRpm>();
        (findRpm ? f.optRpm : f.optSfm).UserClick();
        f.txtSfm.UserType(speed);
        f.txtDia.UserType(diameter);
        f.Command1.UserClick();
        return f;
    }
};

TEST_F(frmSfmToRpmTest, FindsEitherSpeedToOnePlace) {
    // Worked: 1000 × π × .5 / 12 = 130.9 surface feet, and 100 × 12 / π = 381.97 rpm, shown as
    // 382. In the last row 1e-307 times the largest double is 17.98, and × π / 12 gives 4.7.
    const struct {
        const char* why;
        bool findRpm;
        const char* speed;
        const char* diameter;
        const char* answer;
    } kCases[] = {
        {"381.97 is 382.0 at one place", true, "100", "1", "Revolutions Per Minute =  382"},
        {"surface speed from spindle speed", false, "1000", ".5", "Surface Feet Per Minute =  130.9"},
        {"a negative speed passes and gives a negative answer", true, "-100", "1",
         "Revolutions Per Minute = -382"},
        {"a negative diameter likewise", false, "1000", "-.5", "Surface Feet Per Minute = -130.9"},
        {"the surface speed never forms the circumference, which would overflow", false, "1e-307",
         "1.7976931348623157e308", "Surface Feet Per Minute =  4.7"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.findRpm, c.speed, c.diameter).lblRpm.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// Empty boxes are checked before values. A blank " " counts as filled, so it passes the first
// check and then reads as zero, as "abc" does.
TEST_F(frmSfmToRpmTest, RefusesEmptyAndZeroValuesAndKeepsTheAnswer) {
    const struct {
        const char* speed;
        const char* diameter;
        const char* message;
    } kCases[] = {
        {"", "1", "You must fill both data fields."},
        {"100", "", "You must fill both data fields."},
        {"100", " ", "Error, Values must be greater than zero."},
        {"0", "1", "Error, Values must be greater than zero."},
        {"abc", "1", "Error, Values must be greater than zero."},
    };
    // Seeds the 382 answer that every refusal must keep.
    Calculate(true, "100", "1");
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.speed) + "|" + c.diameter);
        boxes.ClearShown();
        EXPECT_EQ(Calculate(true, c.speed, c.diameter).lblRpm.Text(), "Revolutions Per Minute =  382");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    }
}

TEST_F(frmSfmToRpmTest, AValueBeyondTheRangeOfADoubleIsNoAnswer) {
    const struct {
        const char* why;
        bool findRpm;
        const char* speed;
        const char* diameter;
    } kCases[] = {
        {"the surface speed overflows", false, "1E308", "100"},
        {"the circumference overflows and would divide the speed down to 0", true, "100", "1E308"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        // Unlike a refusal, an overflow empties the answer.
        EXPECT_EQ(Calculate(c.findRpm, c.speed, c.diameter).lblRpm.Text(), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolutionMessage});
    }
}

// Label2 names the unit of the typed speed, the opposite of the one being found. Switching modes
// keeps the entries and the answer, and Command2 empties all three.
TEST_F(frmSfmToRpmTest, TheModeRelabelsTheSpeedAndKeepsTheEntries) {
    auto& f = Calculate(true, "100", "1");
    EXPECT_EQ(f.Label2.Caption(), "Surface Feet Per Minute");
    f.optSfm.UserClick();
    EXPECT_EQ(f.Label2.Caption(), "Revolutions Per Minute");
    EXPECT_EQ(f.lblRpm.Text(), "Revolutions Per Minute =  382");
    f.optRpm.UserClick();
    EXPECT_EQ(f.Label2.Caption(), "Surface Feet Per Minute");
    f.Command2.UserClick();
    EXPECT_EQ(f.txtSfm.Text() + f.txtDia.Text() + f.lblRpm.Text(), "");
}

// toIpm chooses the direction of the feed conversion; rpmGiven says the speed is a spindle speed
// rather than a surface speed.
struct Feed {
    bool toIpm;
    bool rpmGiven;
    const char* speed;
    const char* diameter;
    const char* feed;
    const char* teeth;
};

class frmIpmIprTest : public HeadlessTest {
  protected:
    frmIpmIpr& Calculate(const Feed& in) {
        auto& f = TheForm<frmIpmIpr>();
        (in.toIpm ? f.optIpm : f.optIpr).UserClick();
        // The check box flips on each click, so it is clicked only when its state differs from the
        // row's.
        if ((f.chkRevPerMin.Value() == 1) != in.rpmGiven) f.chkRevPerMin.UserClick();
        f.txtSfm2.UserType(in.speed);
        f.txtCutter.UserType(in.diameter);
        f.txtChipLoad.UserType(in.feed);
        f.txtFlutes.UserType(in.teeth);
        f.Command1.UserClick();
        return f;
    }
};

TEST_F(frmIpmIprTest, ConvertsTheFeedAndGivesTheOtherSpeed) {
    // Worked for the first row: 300 × 12 / (π × .5) = 2291.83 rpm, and .004 × 2291.83 = 9.1673
    // inches per minute. The feed therefore uses the unrounded speed, while the speed line shows
    // 2292; .004 / 4 teeth = .001 per tooth.
    const struct {
        const char* why;
        int places;
        Feed in;
        const char* answer;
    } kCases[] = {
        {"per revolution to per minute from a surface speed",
         4,
         {true, false, "300", ".5", ".004", "4"},
         "Inches per Minute=  9.1673\r\nFeed Per Tooth=  .001\r\nRevolutions per Minute=  2292"},
        {"per minute to per revolution from a surface speed",
         4,
         {false, false, "300", ".5", "9.17", "4"},
         "Feed Per Tooth=  .001\r\nInches per Revolution=  .004\r\nRevolutions per Minute=  2292"},
        {"from a spindle speed the surface speed is the third line",
         4,
         {true, true, "2000", ".5", ".004", "2"},
         "Inches per Minute=  8\r\nFeed Per Tooth=  .002\r\nSurface Feet per Minute=  262"},
        {"per minute to per revolution from a spindle speed",
         4,
         {false, true, "1000", "1", "10", "2"},
         "Feed Per Tooth=  .005\r\nInches per Revolution=  .01\r\nSurface Feet per Minute=  262"},
        {"the feeds follow the decimal places; the speed stays whole",
         2,
         {true, false, "300", ".5", ".004", "4"},
         "Inches per Minute=  9.17\r\nFeed Per Tooth=  0\r\nRevolutions per Minute=  2292"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // gDecPlace is the shared decimal-places setting. At 2 places, .001 per tooth rounds to 0,
        // while the rpm line stays whole.
        gDecPlace = static_cast<std::int16_t>(c.places);
        EXPECT_EQ(Calculate(c.in).lblAns.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// Empty boxes are checked before signs, so a negative speed with an empty feed gets the fill
// message. A blank tooth count passes the fill check and then reads as zero.
TEST_F(frmIpmIprTest, RefusesEmptyBoxesBeforeValuesOfZeroOrLess) {
    const struct {
        Feed in;
        const char* message;
    } kCases[] = {
        {{true, false, "300", ".5", "", "4"}, "You must fill all four data fields."},
        {{true, false, "300", ".5", ".004", ""}, "You must fill all four data fields."},
        {{true, false, "-300", ".5", "", "4"}, "You must fill all four data fields."},
        {{true, false, "-300", ".5", ".004", "4"}, "Error, Values must be greater than zero"},
        {{true, false, "300", "0", ".004", "4"}, "Error, Values must be greater than zero"},
        {{true, false, "300", ".5", ".004", " "}, "Error, Values must be greater than zero"},
    };
    // Captured once so that each refused row can be compared with this answer.
    const std::string before = Calculate({true, false, "300", ".5", ".004", "4"}).lblAns.Text();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.message);
        boxes.ClearShown();
        EXPECT_EQ(Calculate(c.in).lblAns.Text(), before);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    }
}

TEST_F(frmIpmIprTest, AValueBeyondTheRangeOfADoubleIsNoAnswer) {
    // In the second row, 1e308 teeth times 2292 rpm overflows; divided by that product, the feeds
    // would show as 0.
    const struct {
        const char* why;
        Feed in;
    } kCases[] = {
        {"the surface speed overflows", {true, true, "1E308", "1000", ".004", "4"}},
        {"teeth times the spindle speed overflow and would leave feeds of 0",
         {false, false, "300", ".5", "9.17", "1e308"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        EXPECT_EQ(Calculate(c.in).lblAns.Text(), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolutionMessage});
    }
}

// The labels follow the switches at once. The answer from the spindle-speed calculation stays
// until Command2 empties all four boxes and the answer.
TEST_F(frmIpmIprTest, TheSwitchesRelabelTheBoxesOnly) {
    auto& f = TheForm<frmIpmIpr>();
    EXPECT_EQ(f.lblRpmOrSfm.Caption(), "Surface Feet Per Minute");
    EXPECT_EQ(f.lblChipLoad.Caption(), "Inches per Minute");
    Calculate({true, true, "2000", ".5", ".004", "2"});
    EXPECT_EQ(f.lblChipLoad.Caption(), "Inches per Revolution");
    EXPECT_EQ(f.lblRpmOrSfm.Caption(), "Revolutions Per Minute");
    // Unchecks the spindle-speed box, so lblRpmOrSfm goes back to the surface speed.
    f.chkRevPerMin.UserClick();
    f.optIpr.UserClick();
    EXPECT_EQ(f.lblRpmOrSfm.Caption(), "Surface Feet Per Minute");
    EXPECT_EQ(f.lblChipLoad.Caption(), "Inches per Minute");
    EXPECT_EQ(f.lblAns.Text(),
              "Inches per Minute=  8\r\nFeed Per Tooth=  .002\r\nSurface Feet per Minute=  262");
    f.Command2.UserClick();
    EXPECT_EQ(
        f.txtCutter.Text() + f.txtChipLoad.Text() + f.txtFlutes.Text() + f.txtSfm2.Text() + f.lblAns.Text(),
        "");
}

}  // namespace
