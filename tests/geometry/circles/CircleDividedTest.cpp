/*
 * Tests the circle division window. It reads a start angle, a count of positions and a checkbox
 * that makes the start read as dd.mmss. Command1 writes the increment in decimal and DMS form, a
 * blank line, then one numbered line per position into txtCirDivAns. Calculate drives the form and
 * Lines splits the result on kNewLine so cases can compare line lists.
 */
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "geometry/circles/frmCirDivided.h"
#include "tests/support/HeadlessTest.h"

namespace {

class frmCirDividedTest : public HeadlessTest {
  protected:
    // A click toggles the checkbox, so it is clicked only when its Value differs from the wanted
    // dms; by default the box is left off.
    frmCirDivided& Calculate(const char* start, const char* positions, int dms = 0) {
        auto& f = TheForm<frmCirDivided>();
        if (f.chkDMSCirDiv.Value() != dms) f.chkDMSCirDiv.UserClick();
        f.txtCirDivAng.UserType(start);
        f.txtCirDivPos.UserType(positions);
        f.Command1.UserClick();
        return f;
    }
};

// The tail after the last separator is always pushed. Text with no separator yields one line, and
// text ending in a separator yields a final empty string.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(kNewLine, from)) != std::string::npos; from = at + kNewLine.size())
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// 360 / 4 = 90, so the positions are 0, 90, 180 and 270, each in both forms.
TEST_F(frmCirDividedTest, ListsTheIncrementThenEveryPosition) {
    EXPECT_EQ(Calculate("0", "4").txtCirDivAns.Text(),
              " 90 DD Increments\r\n"
              " 90\xB0  0'  0\" DMS Increments\r\n"
              "\r\n"
              " 1]  0.000000 ||  0\xB0  0'  0\"\r\n"
              " 2]  90.000000 ||  90\xB0  0'  0\"\r\n"
              " 3]  180.000000 ||  180\xB0  0'  0\"\r\n"
              " 4]  270.000000 ||  270\xB0  0'  0\"");
    EXPECT_TRUE(boxes.Shown().empty());
}

struct Case {
    const char* why;
    const char* start;
    const char* positions;
    int dms;
    std::vector<std::string> lines;
};

const Case kCases[] = {
    {"the running sum adds the unrounded increment",
     "0",
     "7",
     0,
     {" 51.428571 DD Increments", "51\xB0  25'  43\" DMS Increments", "", " 1]  0.000000 ||  0\xB0  0'  0\"",
      " 2]  51.428571 || 51\xB0  25'  43\"", " 3]  102.857143 || 102\xB0  51'  26\"",
      " 4]  154.285714 || 154\xB0  17'  9\"", " 5]  205.714286 || 205\xB0  42'  51\"",
      " 6]  257.142857 || 257\xB0  8'  34\"", " 7]  308.571429 || 308\xB0  34'  17\""}},
    {"angles run on past 360",
     "350",
     "4",
     0,
     {" 90 DD Increments", " 90\xB0  0'  0\" DMS Increments", "", " 1]  350.000000 ||  350\xB0  0'  0\"",
      " 2]  440.000000 ||  440\xB0  0'  0\"", " 3]  530.000000 ||  530\xB0  0'  0\"",
      " 4]  620.000000 ||  620\xB0  0'  0\""}},
    {"a negative start",
     "-10",
     "4",
     0,
     {" 90 DD Increments", " 90\xB0  0'  0\" DMS Increments", "", " 1]  -10.000000 || -10\xB0  0'  0\"",
      " 2]  80.000000 ||  80\xB0  0'  0\"", " 3]  170.000000 ||  170\xB0  0'  0\"",
      " 4]  260.000000 ||  260\xB0  0'  0\""}},
    {"one position, four whole digits",
     "1000",
     "1",
     0,
     {" 360 DD Increments", " 360\xB0  0'  0\" DMS Increments", "",
      " 1]  1000.000000 ||  1000\xB0  0'  0\""}},
    {"a start in dd.mmss",
     "22.0322",
     "2",
     1,
     {" 180 DD Increments", " 180\xB0  0'  0\" DMS Increments", "", " 1]  22.056111 || 22\xB0  3'  22\"",
      " 2]  202.056111 || 202\xB0  3'  22\""}},
    {"the same text in decimal degrees",
     "22.0322",
     "2",
     0,
     {" 180 DD Increments", " 180\xB0  0'  0\" DMS Increments", "", " 1]  22.032200 || 22\xB0  1'  56\"",
      " 2]  202.032200 || 202\xB0  1'  56\""}},
    {"a whole count in exponent form",
     "10",
     "3e0",
     0,
     {" 120 DD Increments", " 120\xB0  0'  0\" DMS Increments", "", " 1]  10.000000 ||  10\xB0  0'  0\"",
      " 2]  130.000000 ||  130\xB0  0'  0\"", " 3]  250.000000 ||  250\xB0  0'  0\""}},
    {"a blank start reads as 0",
     " ",
     "1",
     0,
     {" 360 DD Increments", " 360\xB0  0'  0\" DMS Increments", "", " 1]  0.000000 ||  0\xB0  0'  0\""}},
};

// Each case is compared line by line and must show no prompt.
TEST_F(frmCirDividedTest, AnglesInDecimalAndDmsForms) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Lines(Calculate(c.start, c.positions, c.dms).txtCirDivAns.Text()), c.lines);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// 32766 is the largest accepted count: 3 header lines plus 32766 positions. The last position is
// 32765·360/32766 = 360 − .010987 = 359.989013.
TEST_F(frmCirDividedTest, ListsTheLargestCountInFull) {
    const std::vector<std::string> lines = Lines(Calculate("0", "32766").txtCirDivAns.Text());
    ASSERT_EQ(lines.size(), 3u + 32766u);
    EXPECT_EQ(lines.back().substr(0, 25), " 32766]  359.989013 || 35");
}

// Beyond 1E15 degrees the positions cannot be told apart, nor their minutes written.
TEST_F(frmCirDividedTest, AStartTooLargeForItsMinutesIsNoSolution) {
    // Starts at ±1E15 and beyond are refused with the no-solution prompt and leave the answer
    // empty. 999999999999000 is still listed, its second position 180 degrees on.
    for (const char* start : {"5.5e307", "1e15", "-1e15"}) {
        SCOPED_TRACE(start);
        boxes.ClearShown();
        auto& f = Calculate(start, "4");
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
        EXPECT_EQ(f.txtCirDivAns.Text(), "");
    }
    const std::vector<std::string> lines = Lines(Calculate("999999999999000", "2").txtCirDivAns.Text());
    EXPECT_EQ(lines.back(), " 2]  999999999999180.000000 ||  999999999999180\xB0  0'  0\"");
}

// Input that is refused before any list is built.
struct RefusedCase {
    const char* why;
    const char* start;
    const char* positions;
    const char* message;
};

// A count with a point in its text ("4.0") or a value that is not whole ("25e-1" is 2.5) draws the
// decimal message, while "3e0" is accepted as 3. Empty, letters, 0 and negatives share the
// greater-than-zero message.
const RefusedCase kRefused[] = {
    {"no start angle", "", "4",
     "Error, Please enter an angle value, any value including 0\xB0 is ok to enter."},
    {"a point with a zero", "0", "4.0", "Error, No decimal point allowed for # of positions."},
    {"a point at the end", "0", "4.", "Error, No decimal point allowed for # of positions."},
    {"a fraction in exponent form", "0", "25e-1", "Error, No decimal point allowed for # of positions."},
    {"no count", "0", "", "Error, # of positions must be greater than zero."},
    {"a zero count", "0", "0", "Error, # of positions must be greater than zero."},
    {"letters", "0", "abc", "Error, # of positions must be greater than zero."},
    {"a negative count", "0", "-4", "Error, # of positions must be greater than zero."},
    {"one more than the counter holds", "0", "32767", "Error, # of positions must be less than 32767."},
    {"a huge count in exponent form", "0", "1e9", "Error, # of positions must be less than 32767."},
};

// Unlike the no-solution case, these refusals leave the earlier text in txtCirDivAns untouched.
TEST_F(frmCirDividedTest, RefusesBeforeBuildingAnything) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        auto& f = TheForm<frmCirDivided>();
        f.txtCirDivAns.SetText("earlier answer");
        Calculate(c.start, c.positions);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtCirDivAns.Text(), "earlier answer");
    }
}

// The checkbox shows or clears the dd.mmss hint in Field2811. Clear All empties the three boxes
// but keeps the checkbox and its hint.
TEST_F(frmCirDividedTest, TheCheckBoxShowsTheHintAndClearAllKeepsIt) {
    auto& f = TheForm<frmCirDivided>();
    EXPECT_EQ(f.Field2811.Caption(), "");
    f.chkDMSCirDiv.UserClick();
    EXPECT_EQ(f.Field2811.Caption(), "enter 22\xB0 3' 22\" as 22.0322");
    Calculate("1", "2", 1);
    f.Command2.UserClick();
    EXPECT_EQ(f.txtCirDivAng.Text() + f.txtCirDivPos.Text() + f.txtCirDivAns.Text(), "");
    EXPECT_EQ(f.chkDMSCirDiv.Value(), 1);
    EXPECT_EQ(f.Field2811.Caption(), "enter 22\xB0 3' 22\" as 22.0322");
    f.chkDMSCirDiv.UserClick();
    EXPECT_EQ(f.Field2811.Caption(), "");
}

}  // namespace
