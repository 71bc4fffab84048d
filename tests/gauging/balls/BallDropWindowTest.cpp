/*
 * Drives the ball drop window, its image window and the min/max ball window through simulated
 * picks, typing and clicks, then reads back captions, visibility, the answer box and the message
 * boxes that were shown. Enter picks a mode and types all five boxes, and Calculate adds the click
 * on Command1. Each test clears the shown boxes before the action it checks, so that Prompts()
 * holds only that action's messages. The tests cover each mode's row labels, answers, the order of
 * refusals, ball advice through cmdMinBall, angles entered in degrees-minutes-seconds, Clear All,
 * Help and the diagram switching.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "gauging/balls/frmBDImage.h"
#include "gauging/balls/frmBallDrop.h"
#include "gauging/balls/frmMinMaxBall.h"
#include "tests/support/HeadlessTest.h"

namespace {

// List indexes of popSelDropOrDia in list order; EachModeRelabelsTheRows picks each one and checks
// the labels it brings.
enum Mode { kSharpCorner = 0, kBallDrop, kHoleDepth, kChamfer, kAngleLength };

// The boxes top to bottom: angle, ball, third row, fourth row, measured drop.
struct Entry {
    const char* angle;
    const char* ball;
    // Labelled by mode: sharp corner, ball drop, hole diameter or largest angle length, as
    // kLayouts lists.
    const char* third;
    // The thru hole in every mode except chamfer, where this row is the largest sharp corner.
    const char* fourth;
    const char* measured;
};

// Shown for inputs that pass every check but still have no answer; in those cases the answer box
// is left empty.
const std::string kNoSolution = "Error, No solution for the values entered.";

class frmBallDropTest : public HeadlessTest {
  protected:
    // The mode is picked first because picking relabels the rows. Every box is typed, an empty
    // string included, so each case in a loop replaces whatever the previous case left.
    frmBallDrop& Enter(int mode, const Entry& entry) {
        auto& f = TheForm<frmBallDrop>();
        f.popSelDropOrDia.UserPick(mode);
        f.txtAngDrop.UserType(entry.angle);
        f.txtBallDrop.UserType(entry.ball);
        f.txtDropOrDia.UserType(entry.third);
        f.txtThruHole.UserType(entry.fourth);
        f.txtHoleDepth.UserType(entry.measured);
        return f;
    }
    frmBallDrop& Calculate(int mode, const Entry& entry) {
        auto& f = Enter(mode, entry);
        f.Command1.UserClick();
        return f;
    }
    // Ticking the box shows the entry hint in a message box; clearing it keeps that hint out of
    // later Prompts() checks.
    void TickDms() {
        TheForm<frmBallDrop>().chkDMSbd.UserClick();
        boxes.ClearShown();
    }
};

// On opening, the window is in ball drop mode: the measured drop box and its label are hidden and
// the advice button is shown.
TEST_F(frmBallDropTest, OpensOnTheBallDropMode) {
    auto& f = TheForm<frmBallDrop>();
    EXPECT_EQ(f.Caption(), "Ball Drop");
    EXPECT_EQ(f.popSelDropOrDia.Text(), "Ball Drop");
    EXPECT_EQ(f.lblDiaOrDrop.Caption(), "Sharp Corner Dia.");
    EXPECT_EQ(f.Label1541.Caption(), "Thru Hole Dia.");
    EXPECT_FALSE(f.txtHoleDepth.Visible());
    EXPECT_FALSE(f.Field4322.Visible());
    EXPECT_TRUE(f.cmdMinBall.Visible());
}

struct LayoutCase {
    int mode;
    const char* third;
    const char* fourth;
    // Whether txtHoleDepth and its label Field4322 are shown.
    bool measured;
    // Whether the ball advice button cmdMinBall is shown.
    bool tolerance;
};

const LayoutCase kLayouts[] = {
    {kSharpCorner, "Ball Drop", "Thru Hole Dia.", false, false},
    {kBallDrop, "Sharp Corner Dia.", "Thru Hole Dia.", false, true},
    {kHoleDepth, "Hole Diameter", "Thru Hole Dia.", true, true},
    {kChamfer, "Ball Drop", "Max S/C Dia.", false, true},
    {kAngleLength, "Max Angle Length", "Thru Hole Dia.", true, true},
};

// Field4322 keeps the caption "Ball Drop" in every mode; only its visibility changes.
TEST_F(frmBallDropTest, EachModeRelabelsTheRows) {
    auto& f = TheForm<frmBallDrop>();
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.third);
        f.popSelDropOrDia.UserPick(c.mode);
        EXPECT_EQ(f.lblDiaOrDrop.Caption(), c.third);
        EXPECT_EQ(f.Label1541.Caption(), c.fourth);
        EXPECT_EQ(f.txtHoleDepth.Visible(), c.measured);
        EXPECT_EQ(f.Field4322.Visible(), c.measured);
        EXPECT_EQ(f.Field4322.Caption(), "Ball Drop");
        EXPECT_EQ(f.cmdMinBall.Visible(), c.tolerance);
    }
    f.popSelDropOrDia.UserType("Angle");  // names no mode: the layout stays
    // Angle length was the last mode picked, so its label is still there.
    EXPECT_EQ(f.lblDiaOrDrop.Caption(), "Max Angle Length");
}

struct AnswerCase {
    const char* why;
    int mode;
    Entry entry;
    std::vector<std::string> messages;
    const char* answer;
};

// Where the inputs match a BallDropTest case, the answer matches too. For example, hole depth from
// 59, .375, .5, .25 and -.8 gives -1.056 in both, so the window adds only reading and checking the
// boxes.
const AnswerCase kAnswers[] = {
    {"sharp corner from a drop",
     kSharpCorner,
     {"41", ".5", ".05", "", ""},
     {},
     "SC Dia.=  1.0102\r\nBest Ball=  .4604\r\nX Tan=  .3774\r\nY Tan= -.364\r\nTIP= No thru hole entered."},
    {"ball drop; an empty thru hole is none",
     kBallDrop,
     {"41", ".5", ".6", "", ""},
     {},
     "Ball Drop=  .286\r\nBest Ball=  .2734\r\nX Tan=  .3774\r\nY Tan= -.1281\r\nTIP= No thru hole entered."},
    {"ball drop with a thru hole equal to the ball",
     kBallDrop,
     {"41", ".5", ".6", ".5", ""},
     {},
     "Ball Drop=  .286\r\nBest Ball=  .2734\r\nX Tan=  .3774\r\nY Tan= -.1281\r\nTIP=  .036"},
    {"hole depth from the measured drop",
     kHoleDepth,
     {"59", ".375", ".5", ".25", "-.8"},
     {},
     "Hole Depth= -1.056\r\nBest Ball=  .1387\r\nX Tan=  .1931\r\nY Tan= -1.1482\r\nTIP= -1.1273"},
    {"a measured drop above the ball's own",
     kHoleDepth,
     {"59", ".375", ".5", ".25", ".3"},
     {"Error, invalid drop value."},
     ""},
    {"chamfer", kChamfer, {"45", ".375", ".34", ".238", ""}, {}, "S\\C Chamfer Dia.=  .2182"},
    {"chamfer oversize",
     kChamfer,
     {"45", ".375", ".1", ".238", ""},
     {"Drop value too great, chamfer is oversize."},
     "ERROR!\r\nOversize or incorrect value, check data or part.\r\nS\\C Chamfer Dia.=  .3317"},
    {"a drop of 0 passes the chamfer checks",
     kChamfer,
     {"45", ".375", "0", ".238", ""},
     {"Drop value too great, chamfer is oversize."},
     "ERROR!\r\nOversize or incorrect value, check data or part.\r\nS\\C Chamfer Dia.=  0"},
    {"angle length within the longest",
     kAngleLength,
     {"41", ".25", ".25", ".1", ".02"},
     {},
     "Angle Length=  .238\r\nS/C Dia.=  .5138\r\nBest Ball=  .2342\r\nX Tan=  .1887\r\nY Tan= -.187\r\nTIP= "
     "-.2196"},
    {"angle length beyond the longest",
     kAngleLength,
     {"41", ".25", ".1", ".1", ".02"},
     {"Error, Invalid input or oversize.\r\nLength=  .238\r\nMax S/C Dia.=  .2739\r\nS/C Dia. is=  .5138"},
     ""},
    {"sharp corner at an angle of 0", kSharpCorner, {"0", ".5", ".05", "", ""}, {kNoSolution}, ""},
    {"sharp corner with a ball and a drop of 0", kSharpCorner, {"41", "0", "0", "", ""}, {kNoSolution}, ""},
    {"sharp corner at a right angle", kSharpCorner, {"90", ".5", ".05", "", ""}, {kNoSolution}, ""},
    {"hole depth at an angle of 0", kHoleDepth, {"0", ".375", ".5", ".25", "-.8"}, {kNoSolution}, ""},
    {"angle length at an angle of 0", kAngleLength, {"0", ".25", ".25", ".1", ".02"}, {kNoSolution}, ""},
    {"chamfer with a negative largest sharp corner wider than the ball",
     kChamfer,
     {"45", ".375", ".34", "-.5", ""},
     {kNoSolution},
     ""},
};

// The shown boxes are cleared per case, so each case's messages are compared on their own; a
// refused case must leave the answer box empty.
TEST_F(frmBallDropTest, AnswersEachMode) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        auto& f = Calculate(c.mode, c.entry);
        EXPECT_EQ(Prompts(), c.messages);
        EXPECT_EQ(f.txtDropAns.Text(), c.answer);
    }
}

// The boxes as typed in a mode, and the one message a button shows for them.
struct MessageCase {
    const char* why;
    int mode;
    Entry entry;
    // The exact text of the single message box expected.
    const char* message;
};

// Each row fails one check, and the first failing check decides the message: a hole of 12abc is
// refused because the ball is not smaller, before the digits test runs. An empty angle or sharp
// corner counts as zero, and only the thru hole may be zero.
const MessageCase kRefused[] = {
    {"hole no wider than the ball",
     kHoleDepth,
     {"59", ".5", ".5", ".25", "-.8"},
     "Error, Ball dia. cannot be equal or greater than hole dia."},
    {"hole of 12abc smaller than the ball fails before the digits test",
     kHoleDepth,
     {"59", "20", "12abc", ".25", "-.8"},
     "Error, Ball dia. cannot be equal or greater than hole dia."},
    {"chamfer drop equal to the ball",
     kChamfer,
     {"45", ".375", ".375", ".238", ""},
     "Error, Drop cannot be greater than ball dia. in chamfer selection"},
    {"chamfer drop below 0",
     kChamfer,
     {"45", ".375", "-.1", ".238", ""},
     "Error, Drop cannot be a negative value in chamfer selection"},
    {"thru hole over the ball",
     kSharpCorner,
     {"41", ".5", ".05", ".6", ""},
     "Error, Ball dia. smaller than thru hole."},
    {"thru hole over the ball, angle length",
     kAngleLength,
     {"41", ".25", ".25", ".3", ".02"},
     "Error, Ball dia. smaller than thru hole."},
    {"third row not plain digits",
     kBallDrop,
     {"41", ".5", "12abc", "", ""},
     "Error, Invalid data in field #3"},
    {"third row not plain digits, chamfer",
     kChamfer,
     {"45", ".375", ".3x", ".238", ""},
     "Error, Invalid data in field #3"},
    {"ball of 0", kBallDrop, {"41", "0", ".6", "", ""}, "Error, Only the thru hole value can be zero."},
    {"angle of 0", kBallDrop, {"", ".5", ".6", "", ""}, "Error, Only the thru hole value can be zero."},
    {"sharp corner of 0",
     kBallDrop,
     {"41", ".5", "", "", ""},
     "Error, Only the thru hole value can be zero."},
};

// The answer box is set beforehand and must survive, so a refusal by a check leaves any earlier
// answer in place. This differs from the no-solution cases in kAnswers, which empty it.
TEST_F(frmBallDropTest, RefusesWithTheFirstFailingCheck) {
    for (const MessageCase& c : kRefused) {
        SCOPED_TRACE(c.why);
        auto& f = Enter(c.mode, c.entry);
        f.txtDropAns.SetText("earlier answer");
        boxes.ClearShown();
        f.Command1.UserClick();
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtDropAns.Text(), "earlier answer");
    }
}

TEST_F(frmBallDropTest, TickingDmsShowsTheHintAndTheAngleIsRead) {
    auto& f = TheForm<frmBallDrop>();
    f.chkDMSbd.UserClick();
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"Enter 22\xB0 3' 22\" as 22.0322 (always use a leading zero for "
                                       "minutes or seconds less than 10)"});
    // Unticking turns degrees-minutes-seconds entry off.
    f.chkDMSbd.UserClick();
    EXPECT_EQ(boxes.Shown().size(), 1u);  // unticking says nothing
    // Ticking again leaves that entry on for the calculations below; the hint it shows is cleared.
    f.chkDMSbd.UserClick();
    boxes.ClearShown();

    // 30.30 is 30 degrees 30 minutes: a largest ball of .3 / cos 30.5.
    Enter(kBallDrop, {"30.30", ".5", ".3", ".2", ""}).cmdMinBall.UserClick();
    // The same DMS reading reaches the advice: .2 / cos 30.5 is .2321 and .3 / cos 30.5 is .3482.
    EXPECT_EQ(LastPrompt(), "Min.Ball Size=  .2321\r\nMax.Ball Size=  .3482");
    Calculate(kBallDrop, {"30.30", ".5", ".3", "", ""});
    // The first 19 characters are the ball drop line with its CR LF.
    EXPECT_EQ(f.txtDropAns.Text().substr(0, 19), "Ball Drop=  .4879\r\n");
}

// In ball drop mode the angle is refused as zero, in sharp corner mode it passes the checks and
// ends in no solution with an empty answer, and the chamfer advice refuses it with its own
// message.
TEST_F(frmBallDropTest, DmsAngleThatComesToZeroIsRefusedAsZero) {
    TickDms();
    Calculate(kBallDrop, {"0.00001", ".5", ".6", "", ""});
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Only the thru hole value can be zero."});
    boxes.ClearShown();
    auto& f = Calculate(kSharpCorner, {"0.00001", ".5", ".05", "", ""});
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolution});
    EXPECT_EQ(f.txtDropAns.Text(), "");
    boxes.ClearShown();
    Enter(kChamfer, {"0.00001", ".375", ".34", ".238", ""}).cmdMinBall.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, angle and max dia must be greater than zero."});
}

// The ball box is left empty in every row, so the advice needs only the angle and the other rows.
// The three non-chamfer modes give the same lines as MinMaxBallSize(30, .2, .3) in BallDropTest.
const MessageCase kTolerance[] = {
    {"chamfer: the smallest ball on the edge",
     kChamfer,
     {"45", "", "", ".238", ""},
     "Absolute Min.Ball Dia.=  .3376\nMin. recommended ball dia.=  .3702"},
    {"chamfer without an angle",
     kChamfer,
     {"", "", "", ".238", ""},
     "Error, angle and max dia must be greater than zero."},
    {"chamfer with a negative largest sharp corner",
     kChamfer,
     {"45", "", "", "-.2", ""},
     "Error, angle and max dia must be greater than zero."},
    {"ball drop: thru hole and sharp corner",
     kBallDrop,
     {"30", "", ".3", ".2", ""},
     "Min.Ball Size=  .2309\r\nMax.Ball Size=  .3464"},
    {"hole depth: thru hole and hole diameter",
     kHoleDepth,
     {"30", "", ".3", ".2", ""},
     "Min.Ball Size=  .2309\r\nMax.Ball Size=  .3464"},
    {"angle length: the largest sharp corner from the sine, .2 + 2 x .1 x .5",
     kAngleLength,
     {"30", "", ".1", ".2", ""},
     "Min.Ball Size=  .2309\r\nMax.Ball Size=  .3464"},
    {"a right angle", kBallDrop, {"90", "", ".3", ".2", ""}, "Error, No solution for the values entered."},
};

// Advice comes only as a message box, and the answer box keeps its earlier text.
TEST_F(frmBallDropTest, BallToleranceAdvisesInAMessage) {
    for (const MessageCase& c : kTolerance) {
        SCOPED_TRACE(c.why);
        auto& f = Enter(c.mode, c.entry);
        f.txtDropAns.SetText("answer");
        boxes.ClearShown();
        f.cmdMinBall.UserClick();
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtDropAns.Text(), "answer");
    }
}

TEST_F(frmBallDropTest, TypedTextThatNamesNoModeComputesNothing) {
    auto& f = Calculate(kBallDrop, {"41", ".5", ".6", "", ""});
    ASSERT_NE(f.txtDropAns.Text(), "");
    // Typing text that matches no entry leaves no mode chosen.
    f.popSelDropOrDia.UserType("Ball");
    // The advice would come in a message box: the answer stays beside it.
    f.cmdMinBall.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Please choose an entry from the list."});
    EXPECT_NE(f.txtDropAns.Text(), "");
    // Calculate takes the earlier answer away: it no longer belongs to what the window shows.
    boxes.ClearShown();
    f.Command1.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Please choose an entry from the list."});
    EXPECT_EQ(f.txtDropAns.Text(), "");
}

// Command2 empties the angle, ball, third and fourth rows and the answer, but it keeps the
// measured drop and the chosen mode.
TEST_F(frmBallDropTest, ClearAllKeepsTheMeasuredDrop) {
    auto& f = Calculate(kHoleDepth, {"59", ".375", ".5", ".25", "-.8"});
    f.Command2.UserClick();
    for (const forms::TextBox* box :
         {&f.txtAngDrop, &f.txtBallDrop, &f.txtDropOrDia, &f.txtThruHole, &f.txtDropAns})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(f.txtHoleDepth.Text(), "-.8");
    EXPECT_EQ(f.popSelDropOrDia.ListIndex(), kHoleDepth);
}

TEST_F(frmBallDropTest, HelpGivesTheDropSigns) {
    TheForm<frmBallDrop>().Command4.UserClick();
    EXPECT_EQ(LastPrompt(), "Enter positive drop values for above the face and negative for below.");
}

// Each pick shows only the diagram at the picked index. Going back to 1 after 3 checks that the
// earlier diagram is hidden again.
TEST_F(frmBallDropTest, ImageShowsOneDiagramAtATime) {
    TheForm<frmBallDrop>().Command3.UserClick();
    auto& image = TheForm<frmBDImage>();
    ASSERT_TRUE(image.Visible());
    const forms::Image* diagrams[] = {&image.imgSC, &image.imgHoledepth, &image.imgChamfer,
                                      &image.imgAngDist};
    EXPECT_EQ(image.cboBallView.Text(), "Sharp Corner & Ball Drop");
    for (int picked : {0, 1, 2, 3, 1}) {
        image.cboBallView.UserPick(picked);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(diagrams[i]->Visible(), i == picked) << picked << " " << i;
    }
    // The text names no view, so the last pick (index 1) stays shown.
    image.cboBallView.UserType("Side View");
    EXPECT_TRUE(image.imgHoledepth.Visible());
}

class frmMinMaxBallTest : public HeadlessTest {};

// Unlike frmBallDrop, this window runs no entry checks: with all boxes empty it answers zeros and
// shows no message box.
TEST_F(frmMinMaxBallTest, AnswersWithoutChecks) {
    auto& f = TheForm<frmMinMaxBall>();
    f.Command1.UserClick();
    EXPECT_EQ(f.txtMMans.Text(), "Min.Ball Size=  0\r\nMax.Ball Size=  0");
    f.txtAngMinMax.UserType("30");
    f.txtThruMinMax.UserType(".2");
    f.txtSCMinMax.UserType(".3");
    f.Command1.UserClick();
    EXPECT_EQ(f.txtMMans.Text(), "Min.Ball Size=  .2309\r\nMax.Ball Size=  .3464");
    EXPECT_TRUE(boxes.Shown().empty());
}

// A right angle yields the no-solution message and an empty answer, even though the answer box had
// no earlier text.
TEST_F(frmMinMaxBallTest, ARightAngleHasNoBall) {
    auto& f = TheForm<frmMinMaxBall>();
    f.txtAngMinMax.UserType("90");
    f.txtSCMinMax.UserType(".3");
    f.Command1.UserClick();
    EXPECT_EQ(LastPrompt(), kNoSolution);
    EXPECT_EQ(f.txtMMans.Text(), "");
}

// Ticking the box writes the hint into Field3160. Then 30.30 reads as 30.5 degrees, so the largest
// ball is .3 / cos 30.5 = .3482, and the smallest is 0 because the thru hole is empty.
TEST_F(frmMinMaxBallTest, DmsHintFollowsTheBox) {
    auto& f = TheForm<frmMinMaxBall>();
    f.chkDMSmin.UserClick();
    EXPECT_EQ(f.Field3160.Caption(), "enter 22\xB0 3' 22\" as 22.0322");
    f.txtAngMinMax.UserType("30.30");
    f.txtSCMinMax.UserType(".3");
    f.Command1.UserClick();
    EXPECT_EQ(f.txtMMans.Text(), "Min.Ball Size=  0\r\nMax.Ball Size=  .3482");
    f.Command2.UserClick();
    EXPECT_EQ(f.txtAngMinMax.Text(), "");
    // Clear All empties the boxes but leaves the DMS box ticked.
    EXPECT_EQ(f.chkDMSmin.Value(), 1);
    f.chkDMSmin.UserClick();
    EXPECT_EQ(f.Field3160.Caption(), "");
}

}  // namespace
