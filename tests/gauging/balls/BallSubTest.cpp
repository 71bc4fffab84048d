/*
 * Drives the ball substitution window: it types the small ball, large ball, angle and distance,
 * picks which ball is substituted, clicks Command1, and compares the answer box and the message
 * boxes that were shown. Answers are checked at four and two decimal places through gDecPlace.
 * Refusals must show exactly one message and keep any earlier answer unless the calculation was
 * reached. Further tests cover DMS angle entry, text typed into the ball list that names no entry,
 * Clear All and Help.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/balls/frmBallSub.h"
#include "tests/support/HeadlessTest.h"

namespace {

// The four boxes in the order Calculate types them and in the order the error messages number the
// fields.
struct Entry {
    const char* small;
    const char* large;
    const char* angle;
    const char* distance;
};

class frmBallSubTest : public HeadlessTest {
  protected:
    // Types all four boxes, empty strings included, then clicks Command1.
    frmBallSub& Calculate(const Entry& entry) {
        auto& f = TheForm<frmBallSub>();
        f.txtSmBall.UserType(entry.small);
        f.txtLaBall.UserType(entry.large);
        f.txtAngBall.UserType(entry.angle);
        f.txtDistance.UserType(entry.distance);
        f.Command1.UserClick();
        return f;
    }
};

struct AnswerCase {
    const char* why;
    // Written to gDecPlace before the case runs.
    int places;
    // Index 0 is the small ball and 1 the large, going by the opening text and the cases.
    int substituted;  // list index
    const char* angle;
    const char* distance;
    const char* answer;
};

// A .25 and a .5 ball in a 90-degree V stand .3018 apart at the top: (RL - rs) / sin 45 + (RL - rs).
const AnswerCase kAnswers[] = {
    {"going to the small ball the distance shrinks", 4, 0, "45", "1",
     "Plus/Minus Value=  .3018\r\nNew Distance=  .6982"},
    {"going to the large ball it grows", 4, 1, "45", "1",
     "Plus/Minus Value=  .3018\r\nNew Distance=  1.3018"},
    {"the small ball's distance keeps four places", 2, 0, "45", "1",
     "Plus/Minus Value=  .3\r\nNew Distance=  .6982"},
    {"the large ball's distance follows the setting", 2, 1, "45", "1",
     "Plus/Minus Value=  .3\r\nNew Distance=  1.3"},
    {"a negative distance passes", 4, 0, "45", "-1", "Plus/Minus Value=  .3018\r\nNew Distance= -1.3018"},
    {"only the distance is held to digits: 45x reads as 45", 4, 1, "45x", "1",
     "Plus/Minus Value=  .3018\r\nNew Distance=  1.3018"},
    // The shop's pi times so many degrees is about a thousandth of a degree off half a degree, which the
    // answer carries (a seat of exactly half a degree gives 14.4491).
    {"a huge angle half a degree past whole turns is answered, not refused", 4, 0, "1000000000080.5", "1",
     "Plus/Minus Value=  14.4807\r\nNew Distance= -13.4807"},
};

// No case may show a message box. At two places the small ball's new distance stays .6982 while
// the large ball's rounds to 1.3.
TEST_F(frmBallSubTest, AnswersThePlusMinusValueAndTheNewDistance) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.why);
        gDecPlace = static_cast<std::int16_t>(c.places);
        TheForm<frmBallSub>().popSub.UserPick(c.substituted);
        EXPECT_EQ(Calculate({".25", ".5", c.angle, c.distance}).txtBallSubAns.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST_F(frmBallSubTest, OpensOnTheSmallBall) {
    EXPECT_EQ(TheForm<frmBallSub>().popSub.Text(), "Small Ball");
    EXPECT_EQ(TheForm<frmBallSub>().Caption(), "Ball Substitution");
}

struct RefusedCase {
    const char* why;
    Entry entry;
    bool dms;
    const char* message;
};

// The order of checks is emptiness first, then digits in the distance only, then zero. A lone
// blank gets past the emptiness check but reads as 0, and a half turn or whole turns pass every
// check but have no answer.
const RefusedCase kRefused[] = {
    {"an empty distance is missing before it is zero",
     {".25", ".5", "45", ""},
     false,
     "Error, Please fill all four data fields."},
    {"an empty small ball", {"", ".5", "45", "1"}, false, "Error, Please fill all four data fields."},
    {"a distance that is not plain digits",
     {".25", ".5", "45", "1.5x"},
     false,
     "Error, Invalid input in data field #4"},
    {"a distance of 0", {".25", ".5", "45", "0"}, false, "Error, Values must be greater than zero."},
    {"a blank counts as filled and reads as 0",
     {" ", ".5", "45", "1"},
     false,
     "Error, Values must be greater than zero."},
    {"an angle in dd.mmss that comes to 0",
     {".25", ".5", "0.00001", "1"},
     true,
     "Error, Values must be greater than zero."},
    {"a seat of a half turn has no answer",
     {".25", ".5", "180", "1"},
     false,
     "Error, No solution for the values entered."},
    {"nor has one of whole turns, however many",
     {".25", ".5", "1000000000080", "1"},
     false,
     "Error, No solution for the values entered."},
};

// SetValue sets the DMS box directly rather than by a click. Refusals at the checks must keep
// "earlier answer", while the no-solution message is shown after the calculation has started and
// empties the box.
TEST_F(frmBallSubTest, RefusesWithOneMessageAndLeavesTheAnswer) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.why);
        auto& f = TheForm<frmBallSub>();
        f.chkDMSbs.SetValue(c.dms ? 1 : 0);
        f.txtBallSubAns.SetText("earlier answer");
        boxes.ClearShown();
        Calculate(c.entry);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        // The no-solution message comes after "Calculating...", which it leaves empty.
        const bool reachedCalculation = std::string(c.message).find("No solution") != std::string::npos;
        EXPECT_EQ(f.txtBallSubAns.Text(), reachedCalculation ? "" : "earlier answer");
    }
}

// 30.30 reads as 30.5 degrees, so the answer is .125 / sin 30.5 + .125 = .3713, and the new
// distance is 1 - .3713.
TEST_F(frmBallSubTest, TypedAngleInDmsIsUsedInDecimalDegrees) {
    auto& f = TheForm<frmBallSub>();
    f.chkDMSbs.UserClick();
    EXPECT_TRUE(boxes.Shown().empty());  // ticking says nothing
    // 30 degrees 30 minutes: (.25 - .125) / sin 30.5 + .125.
    EXPECT_EQ(Calculate({".25", ".5", "30.30", "1"}).txtBallSubAns.Text(),
              "Plus/Minus Value=  .3713\r\nNew Distance=  .6287");
}

TEST_F(frmBallSubTest, TypedTextThatNamesNoBallComputesNothing) {
    auto& f = Calculate({".25", ".5", "45", "1"});
    ASSERT_NE(f.txtBallSubAns.Text(), "");
    // Text that matches neither list entry leaves no ball chosen.
    f.popSub.UserType("Medium Ball");
    boxes.ClearShown();
    f.Command1.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Please choose an entry from the list."});
    // The earlier answer goes: it belongs to a ball the list no longer names.
    EXPECT_EQ(f.txtBallSubAns.Text(), "");
}

// Command2 empties the four boxes and the answer, but it keeps the large-ball pick and the ticked
// DMS box.
TEST_F(frmBallSubTest, ClearAllKeepsTheBallAndTheDmsBox) {
    auto& f = TheForm<frmBallSub>();
    f.popSub.UserPick(1);
    f.chkDMSbs.UserClick();
    Calculate({".25", ".5", "45", "1"});
    f.Command2.UserClick();
    for (const forms::TextBox* box :
         {&f.txtSmBall, &f.txtLaBall, &f.txtAngBall, &f.txtDistance, &f.txtBallSubAns})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(f.popSub.ListIndex(), 1);
    EXPECT_EQ(f.chkDMSbs.Value(), 1);
}

// Help shows the DMS entry hint as a message box.
TEST_F(frmBallSubTest, HelpExplainsTheDmsEntry) {
    TheForm<frmBallSub>().Command3.UserClick();
    EXPECT_EQ(LastPrompt(),
              "If entering the angle in Degrees Minutes Seconds enter 22\xB0 3' 22\" as 22.0322 (always use "
              "a leading "
              "zero for minutes or seconds less than 10)");
}

}  // namespace
