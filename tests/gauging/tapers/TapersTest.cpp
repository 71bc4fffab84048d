/*
 * Tests the taper calculator, whose popTaper list picks one of seven modes. Each mode relabels or
 * hides the three input boxes and chooses which quantity is solved. Calculate picks the mode,
 * chooses decimal or dd.mmss angle entry, types all three boxes even when they are hidden, clears
 * recorded prompts and presses Command1. Most answers are several CR LF lines: the solved value,
 * then the included angle and the angle per side in DMS and in decimal degrees. The layout test
 * depends on picking the modes in order, because a mode leaves some captions as the one before set
 * them.
 */
#include <string>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/tapers/frmTapers.h"
#include "gauging/tapers/frmtapersView.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Each message is compared by equality with recorded prompts, so it must match the form's text
// exactly.
const std::string kValuesAboveZero = "Error, Values must be greater than zero.";
const std::string kSmallEndTooLarge = "Error, Small end larger than or equal to large end.";
const std::string kNoSolution = "Error, No solution for the values entered.";

// Follows the order of popTaper's list, so each value serves directly as a list index for
// UserPick, List and ListIndex.
enum { kLargeEnd, kSmallEnd, kLength, kTpfFromEnds, kAmount, kAnglesFromTpf, kTpfFromAngle };

// box1 to box3 go to txt1 to txt3, whose meaning depends on the mode; kLargeEnd reads them as
// small end, taper per foot and length.
struct Entry {
    int mode;
    const char* box1;
    const char* box2;
    const char* box3;
    bool dms = false;
};

class frmTapersTest : public HeadlessTest {
  protected:
    // Hidden boxes are typed too, so a row proves the mode ignores them rather than finding them
    // empty.
    frmTapers& Calculate(const Entry& e) {
        auto& f = TheForm<frmTapers>();
        f.popTaper.UserPick(e.mode);
        (e.dms ? f.optTaperDMS : f.optTaperDD).UserClick();
        f.txt1.UserType(e.box1);
        f.txt2.UserType(e.box2);
        f.txt3.UserType(e.box3);
        boxes.ClearShown();
        f.Command1.UserClick();
        return f;
    }
};

struct AnswerCase {
    const char* why;
    Entry entry;
    const char* answer;
};

// Worked rows: 1 + .75 × 4 / 12 = 1.25; 1 − 12 × 2 / 12 = −1; (1.25 − 1) × 12 / .75 = 4; (1.25 −
// 1) × 12 / 4 = .75; 4 × .75 / 12 = .25. Angles come from the taper per foot: 2 × atan(.75 / 24) =
// 3.579822 and 2 × atan(24 / 24) = 90. Back from an angle, 24 × tan 1.3° = .5446, and 1.3 in
// dd.mmss is 1.5° with 24 × tan 1.5° = .6285.
const AnswerCase kAnswers[] = {
    {"large end from the small end, taper per foot and length",
     {kLargeEnd, "1", ".75", "4"},
     "Large End=  1.25\r\nIncluded Angle DMS= 3\xB0  34'  47\"\r\nAngle per Side DMS= 1\xB0  47'  24\"\r\n"
     "Included Angle DD=  3.579822\r\nAngle per Side DD=  1.789911"},
    {"a small end that comes out negative is shown as it is",
     {kSmallEnd, "1", "12", "2"},
     "Small End= -1\r\nIncluded Angle DMS= 53\xB0  7'  48\"\r\nAngle per Side DMS= 26\xB0  33'  54\"\r\n"
     "Included Angle DD=  53.130102\r\nAngle per Side DD=  26.565051"},
    {"length from both ends and the taper per foot",
     {kLength, "1", ".75", "1.25"},
     "Length=  4\r\nIncluded Angle DMS= 3\xB0  34'  47\"\r\nAngle per Side DMS= 1\xB0  47'  24\"\r\n"
     "Included Angle DD=  3.579822\r\nAngle per Side DD=  1.789911"},
    {"taper per foot from the ends: its per-side DMS label has no blank after the equals sign",
     {kTpfFromEnds, "1", "1.25", "4"},
     "Taper per Foot=  .75\r\nIncluded Angle DMS= 3\xB0  34'  47\"\r\nAngle per Side DMS=1\xB0  47'  24\"\r\n"
     "Included Angle DD=  3.579822\r\nAngle per Side DD=  1.789911"},
    {"taper amount over a length; the hidden third box is not read",
     {kAmount, "4", ".75", "0"},
     "TaperAmount=  .25"},
    {"a whole 45 degrees keeps the number's leading blank in the DMS lines, with capital P labels",
     {kAnglesFromTpf, "24", "", ""},
     "Included Angle DMS=  90\xB0  0'  0\"\r\nAngle Per Side DMS=  45\xB0  0'  0\"\r\n"
     "Included Angle DD=  90\r\nAngle Per Side DD=  45"},
    {"angle per side in decimal degrees", {kTpfFromAngle, "1.78991", "", ""}, "Taper per Foot=  .75"},
    {"1.3 in decimal degrees", {kTpfFromAngle, "1.3", "", ""}, "Taper per Foot=  .5446"},
    {"1.3 in dd.mmss is 1 degree 30 minutes", {kTpfFromAngle, "1.3", "", "", true}, "Taper per Foot=  .6285"},
    {"90 degrees gives the handbook's very large taper per foot",
     {kTpfFromAngle, "90", "", ""},
     "Taper per Foot=  1.48556718148302E+16"},
};

TEST_F(frmTapersTest, EveryModeWritesItsAnswer) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.entry).txtTaperAns.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST_F(frmTapersTest, FirstLineFollowsTheDecimalPlacesAndAnglesKeepSix) {
    // Two places round 1 + .7 × 4 / 12 = 1.2333 to 1.23, while the decimal angle lines still show
    // six places.
    gDecPlace = 2;
    EXPECT_EQ(
        Calculate({kLargeEnd, "1", ".7", "4"}).txtTaperAns.Text(),
        "Large End=  1.23\r\nIncluded Angle DMS= 3\xB0  20'  29\"\r\nAngle per Side DMS= 1\xB0  40'  14\"\r\n"
        "Included Angle DD=  3.341306\r\nAngle per Side DD=  1.670653");
}

struct RefusalCase {
    const char* why;
    Entry entry;
    const std::string& message;
};

// Refusals are checked per mode: an empty box is refused only where the mode reads it, and
// kAmount's unread third box is left empty in the setup row below.
const RefusalCase kRefusals[] = {
    {"an empty box the mode reads", {kLargeEnd, "1", "", "4"}, kValuesAboveZero},
    {"a zero length", {kSmallEnd, "1", ".75", "0"}, kValuesAboveZero},
    {"a negative value", {kTpfFromEnds, "-1", "1.25", "4"}, kValuesAboveZero},
    {"text without a number", {kAmount, "4", "abc", ""}, kValuesAboveZero},
    {"equal ends when finding the length", {kLength, "1", ".75", "1"}, kSmallEndTooLarge},
    {"a large end below the small end when finding the length",
     {kLength, "2", ".75", "1"},
     kSmallEndTooLarge},
    {"equal ends when finding the taper per foot", {kTpfFromEnds, "1", "1", "4"}, kSmallEndTooLarge},
    {"a large end below the small end when finding the taper per foot",
     {kTpfFromEnds, "1.5", "1", "4"},
     kSmallEndTooLarge},
    {"an angle in dd.mmss that converts to zero", {kTpfFromAngle, "0.00001", "", "", true}, kValuesAboveZero},
};

TEST_F(frmTapersTest, RefusedValuesLeaveThePreviousAnswer) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.why);
        // A valid answer first, so each row can show the refusal left it alone.
        Calculate({kAmount, "4", ".75", ""});
        const frmTapers& f = Calculate(c.entry);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtTaperAns.Text(), "TaperAmount=  .25");
    }
}

TEST_F(frmTapersTest, AnglesAtATangentPoleBeyondNinetyHaveNoTaper) {
    // Unlike 90 degrees, which yields a large finite taper, these angles get the no-solution
    // message and an empty answer.
    for (const char* angle : {"270", "450"}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(Calculate({kTpfFromAngle, angle, "", ""}).txtTaperAns.Text(), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolution});
    }
}

// second and third give the visibility of row two and row three, label and box alike; angleFrame
// is Frame1's visibility, set only for kTpfFromAngle in the table.
struct LayoutCase {
    int mode;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool second;
    bool third;
    bool angleFrame;
};

// Each mode coming after the one before: a mode that names no caption for a row leaves it as it was.
const LayoutCase kLayouts[] = {
    {kLargeEnd, "Small End", "Taper Per Foot", "Taper Length", true, true, false},
    {kSmallEnd, "Large End", "Taper Per Foot", "Taper Length", true, true, false},
    {kLength, "Small End", "Taper Per Foot", "Large End", true, true, false},
    {kTpfFromEnds, "Small End", "Large End", "Taper Length", true, true, false},
    {kAmount, "Taper Length", "Taper Per Foot", "Taper Length", true, false, false},
    {kAnglesFromTpf, "Taper Per Foot", "Taper Per Foot", "Taper Length", false, false, false},
    {kTpfFromAngle, "Angle per Side", "Taper Per Foot", "Taper Length", false, false, true},
};

TEST_F(frmTapersTest, EachModeSetsItsCaptionsAndRows) {
    auto& f = TheForm<frmTapers>();
    for (const LayoutCase& c : kLayouts) {
        // Traces the mode by its list text, so a failure names the mode and not just its index.
        SCOPED_TRACE(f.popTaper.List(c.mode));
        f.popTaper.UserPick(c.mode);
        EXPECT_EQ(f.lbl1.Caption(), c.caption1);
        EXPECT_EQ(f.lbl2.Caption(), c.caption2);
        EXPECT_EQ(f.lbl3.Caption(), c.caption3);
        EXPECT_TRUE(f.lbl1.Visible() && f.txt1.Visible());
        EXPECT_EQ(f.lbl2.Visible(), c.second);
        EXPECT_EQ(f.txt2.Visible(), c.second);
        EXPECT_EQ(f.lbl3.Visible(), c.third);
        EXPECT_EQ(f.txt3.Visible(), c.third);
        EXPECT_EQ(f.Frame1.Visible(), c.angleFrame);
    }
}

// Loading captions the third row "Length", yet picking the same first mode captions it "Taper
// Length".
TEST_F(frmTapersTest, LoadingSaysLengthAndChoosingTheFirstModeAgainSaysTaperLength) {
    auto& f = TheForm<frmTapers>();
    EXPECT_EQ(f.popTaper.ListIndex(), kLargeEnd);
    EXPECT_EQ(f.lbl3.Caption(), "Length");
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_TRUE(f.optTaperDD.Value());
    f.popTaper.UserPick(kLargeEnd);
    EXPECT_EQ(f.lbl3.Caption(), "Taper Length");
}

TEST_F(frmTapersTest, ItemTextsKeepTheirBlanks) {
    auto& f = TheForm<frmTapers>();
    ASSERT_EQ(f.popTaper.ListCount(), 7);
    // The doubled and trailing blanks are part of the item texts and must be kept exactly.
    EXPECT_EQ(f.popTaper.List(kLength), "Small End  & Tpf & Large End ");
    EXPECT_EQ(f.popTaper.List(kTpfFromEnds), "Small End  & Large End & Length");
}

// The earlier answer goes: it would stand beside a mode it was not worked out for.
TEST_F(frmTapersTest, TextNamingNoModeIsRefusedAndEmptiesTheAnswer) {
    auto& f = Calculate({kAmount, "4", ".75", ""});
    // Text typed into the list that matches no mode.
    f.popTaper.UserType("Cone");
    f.Command1.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Please choose an entry from the list."});
    EXPECT_EQ(f.txtTaperAns.Text(), "");
}

TEST_F(frmTapersTest, ChoosingDmsShowsTheEntryHint) {
    // In this window the DMS hint comes up as a prompt rather than a caption.
    TheForm<frmTapers>().optTaperDMS.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"enter 22\xB0 3' 22\" as 22.0322"});
}

TEST_F(frmTapersTest, ClearAllEmptiesTheBoxesAndKeepsTheMode) {
    // The DMS angle mode with every box filled, so Clear All has a mode, caption and option to
    // keep.
    auto& f = Calculate({kTpfFromAngle, "1.3", "2", "3", true});
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txt1, &f.txt2, &f.txt3, &f.txtTaperAns}) EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(f.popTaper.ListIndex(), kTpfFromAngle);
    // The first row's caption stays with the kept mode after Clear All.
    EXPECT_EQ(f.lbl1.Caption(), "Angle per Side");
    EXPECT_TRUE(f.optTaperDMS.Value());
}

TEST_F(frmTapersTest, ImageShowsTheDiagram) {
    // Command3 opens the diagram window.
    TheForm<frmTapers>().Command3.UserClick();
    EXPECT_TRUE(TheForm<frmtapersView>().Visible());
}

}  // namespace
