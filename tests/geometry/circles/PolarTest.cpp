/*
 * Tests the polar window. popPolar switches between polar-to-rectangular and rectangular-to-polar,
 * both measured from a present position. chkDMSpolar makes the angle read as dd.mmss, but only
 * when converting polar to rectangular. Command1 writes one or more lines into txtPolarAns or
 * shows a prompt. Case tables drive Calculate for both directions, then check refusals, overflow,
 * relabelling, Clear All and the diagram window.
 */
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/circles/frmPolar.h"
#include "geometry/circles/frmPolarView.h"
#include "tests/support/HeadlessTest.h"

namespace {

// popPolar list indexes for the two directions.
enum { kPolarToRectangular = 0, kRectangularToPolar = 1 };

struct Input {
    const char* presentX;
    const char* presentY;
    const char* first;   // distance, or X of the point
    const char* second;  // angle, or Y of the point
};

class frmPolarTest : public HeadlessTest {
  protected:
    // The mode is picked first, then the checkbox is clicked only if its value differs, then all
    // four boxes are typed and Command1 is clicked.
    frmPolar& Calculate(int mode, const Input& in, int dms = 0) {
        auto& f = TheForm<frmPolar>();
        f.popPolar.UserPick(mode);
        if (f.chkDMSpolar.Value() != dms) f.chkDMSpolar.UserClick();
        f.txtXPolarPresent.UserType(in.presentX);
        f.txtYPolarPresent.UserType(in.presentY);
        f.txtPolarInput1.UserType(in.first);
        f.txtPolarInput2.UserType(in.second);
        f.Command1.UserClick();
        return f;
    }
};

struct RectangularCase {
    const char* why;
    Input in;
    int dms;
    const char* answer;
};

// Distance 2 at 90° from (1, 2) lands on (1, 4). The dd.mmss text 45.3 is 45°30' = 45.5°, giving
// cos .7009 and sin .7133; read as 45.3°, it gives .7034 and .7108.
const RectangularCase kToRectangular[] = {
    {"from the origin", {"0", "0", "1", "30"}, 0, "X=  .866\r\nY=  .5"},
    {"from a present position", {"1", "2", "2", "90"}, 0, "X=  1\r\nY=  4"},
    {"into the third quadrant", {"0", "0", "10", "225"}, 0, "X= -7.0711\r\nY= -7.0711"},
    {"an angle in dd.mmss: 45 degrees 30 minutes", {"0", "0", "1", "45.3"}, 1, "X=  .7009\r\nY=  .7133"},
    {"the same text in decimal degrees", {"0", "0", "1", "45.3"}, 0, "X=  .7034\r\nY=  .7108"},
    {"a negative distance points the other way", {"0", "0", "-1", "0"}, 0, "X= -1\r\nY=  0"},
};

TEST_F(frmPolarTest, PolarToRectangular) {
    for (const RectangularCase& c : kToRectangular) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(kPolarToRectangular, c.in, c.dms).txtPolarAns.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// The output has five lines: radius, angle in decimal and DMS, then the same direction the other
// way round in brackets. For (3, 4): atan 4/3 = 53.130102°, and 53.130102 − 360 = −306.869898. For
// the DMS line, .130102·60 = 7.81 gives 7', and .81·60 = 48.4 gives 48".
TEST_F(frmPolarTest, RectangularToPolarWritesFiveLines) {
    EXPECT_EQ(Calculate(kRectangularToPolar, {"0", "0", "3", "4"}).txtPolarAns.Text(),
              "Radius=  5\r\n"
              "Angle DD= 53.130102\r\n"
              "Angle DMS= 53\xB0  7'  48\"\r\n"
              "[ Angle DD= -306.869898 ]\r\n"
              "[ Angle DMS= -306\xB0  52'  12\" ]");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(kNewLine, from)) != std::string::npos; from = at + kNewLine.size())
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

struct PolarCase {
    const char* why;
    Input in;
    const char* radius;
    const char* angle;
    const char* otherWay;
};

// The main angle lies in (−180, 180], as the −3, 0 case giving 180 shows. The bracketed angle
// subtracts 360 from a positive angle and adds 360 to a negative one, so 0 becomes −360, except
// when the radius is 0 and it stays 0. Offsets from the present position are used: (4 − 1, 6 − 2)
// = (3, 4).
const PolarCase kToPolar[] = {
    {"second quadrant",
     {"0", "0", "-3", "4"},
     "Radius=  5",
     "Angle DD= 126.869898",
     "[ Angle DD= -233.130102 ]"},
    {"fourth quadrant",
     {"0", "0", "3", "-4"},
     "Radius=  5",
     "Angle DD= -53.130102",
     "[ Angle DD= 306.869898 ]"},
    {"first diagonal",
     {"0", "0", "1", "1"},
     "Radius=  1.4142",
     "Angle DD= 45.000000",
     "[ Angle DD= -315.000000 ]"},
    {"third diagonal",
     {"0", "0", "-1", "-1"},
     "Radius=  1.4142",
     "Angle DD= -135.000000",
     "[ Angle DD= 225.000000 ]"},
    {"down the Y axis: the radius is never negative",
     {"0", "0", "0", "-2"},
     "Radius=  2",
     "Angle DD= -90.000000",
     "[ Angle DD= 270.000000 ]"},
    {"along the negative X axis",
     {"0", "0", "-3", "0"},
     "Radius=  3",
     "Angle DD= 180.000000",
     "[ Angle DD= -180.000000 ]"},
    {"along the positive X axis",
     {"0", "0", "3", "0"},
     "Radius=  3",
     "Angle DD= 0.000000",
     "[ Angle DD= -360.000000 ]"},
    {"the point is the present position",
     {"2", "3", "2", "3"},
     "Radius=  0",
     "Angle DD= 0.000000",
     "[ Angle DD= 0.000000 ]"},
    {"measured from a present position",
     {"1", "2", "4", "6"},
     "Radius=  5",
     "Angle DD= 53.130102",
     "[ Angle DD= -306.869898 ]"},
    {"3.00003 by 4.00004 is 5.00005 to the last digit, a half that goes to the even 5, as the two-point "
     "distance has it",
     {"0", "0", "3.00003", "4.00004"},
     "Radius=  5",
     "Angle DD= 53.130102",
     "[ Angle DD= -306.869898 ]"},
    {"a point a hair off the Y axis keeps its whole radius",
     {"0", "0", ".0001", "1000"},
     "Radius=  1000",
     "Angle DD= 89.999994",
     "[ Angle DD= -270.000006 ]"},
};

TEST_F(frmPolarTest, RectangularToPolarInEveryDirection) {
    for (const PolarCase& c : kToPolar) {
        SCOPED_TRACE(c.why);
        const std::vector<std::string> lines = Lines(Calculate(kRectangularToPolar, c.in).txtPolarAns.Text());
        // Asserting five lines first keeps lines[3] in range.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], c.radius);
        EXPECT_EQ(lines[1], c.angle);
        EXPECT_EQ(lines[3], c.otherWay);
    }
}

// √(1000² + .0001²) = 1000.000000000005, which is still 1000 at six places.
TEST_F(frmPolarTest, TheRadiusNearTheYAxisHoldsAtSixPlaces) {
    gDecPlace = 6;
    const auto& f = Calculate(kRectangularToPolar, {"0", "0", ".0001", "1000"});
    EXPECT_EQ(Lines(f.txtPolarAns.Text())[0], "Radius=  1000");
}

TEST_F(frmPolarTest, DecimalAnglesRoundHalfAwayWhileDmsAndRadiusRoundHalfEven) {
    // 170.61832149999972 is 170.6183215 at 15 digits: the DD line rounds that half up, where rounding
    // half to even on the double would give 170.618321.
    EXPECT_EQ(Lines(Calculate(kRectangularToPolar, {"0", "0", "-288.1", "47.6"}).txtPolarAns.Text())[1],
              "Angle DD= 170.618322");
    // A direction a hair below the X axis: the pattern keeps the minus sign, the DMS line rounds to 0.
    const std::vector<std::string> belowAxis =
        Lines(Calculate(kRectangularToPolar, {"0", "0", "1000000", "-.001"}).txtPolarAns.Text());
    EXPECT_EQ(belowAxis[1], "Angle DD= -0.000000");
    EXPECT_EQ(belowAxis[2], "Angle DMS=  0\xB0  0'  0\"");
    EXPECT_EQ(belowAxis[3], "[ Angle DD= 360.000000 ]");
    // The radius rounds half to even at the decimal places: 2.5 at 0 places is 2.
    gDecPlace = 0;
    EXPECT_EQ(Lines(Calculate(kRectangularToPolar, {"0", "0", "2.5", "0"}).txtPolarAns.Text())[0],
              "Radius=  2");
}

// With the checkbox on, rectangular-to-polar must give text identical to the plain run.
TEST_F(frmPolarTest, TheCheckBoxDoesNotTouchRectangularToPolar) {
    const std::string plain = Calculate(kRectangularToPolar, {"0", "0", "45.3", "1"}, 0).txtPolarAns.Text();
    EXPECT_EQ(Calculate(kRectangularToPolar, {"0", "0", "45.3", "1"}, 1).txtPolarAns.Text(), plain);
}

struct RefusedCase {
    const char* why;
    Input in;
    const char* message;
};

// Every box must be filled with a plain number. Exponent form, leading or trailing blanks and a
// plus sign are all refused as invalid.
const RefusedCase kRefused[] = {
    {"distance empty", {"0", "0", "", "30"}, "Error, Please fill all data fields."},
    {"present Y empty", {"0", "", "1", "30"}, "Error, Please fill all data fields."},
    {"exponent form", {"0", "0", "1e3", "30"}, "Error, Invalid data entered"},
    {"a leading blank", {" 5", "0", "1", "30"}, "Error, Invalid data entered"},
    {"a trailing blank", {"0", "0", "1", "5 "}, "Error, Invalid data entered"},
    {"a plus sign", {"0", "+1", "1", "30"}, "Error, Invalid data entered"},
};

// Both modes must refuse the same way and leave the earlier answer in place.
TEST_F(frmPolarTest, RefusesAndKeepsTheAnswer) {
    for (int mode : {kPolarToRectangular, kRectangularToPolar}) {
        for (const RefusedCase& c : kRefused) {
            SCOPED_TRACE(c.why);
            boxes.ClearShown();
            auto& f = TheForm<frmPolar>();
            f.txtPolarAns.SetText("earlier answer");
            Calculate(mode, c.in);
            EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
            EXPECT_EQ(f.txtPolarAns.Text(), "earlier answer");
        }
    }
}

// huge is 1 followed by 308 zeros, about 1E308, which is finite on its own. Adding it to itself as
// present X plus distance, or subtracting −huge from huge as offsets, goes past the double range.
// In every case the result is the no-solution prompt and an empty answer.
TEST_F(frmPolarTest, AValueBeyondTheArithmeticIsNoSolution) {
    const std::string huge = "1" + std::string(308, '0');
    const std::string hugeBelow = "-" + huge;
    const struct {
        int mode;
        Input in;
    } cases[] = {{kPolarToRectangular, {huge.c_str(), "0", huge.c_str(), "0"}},
                 {kRectangularToPolar, {hugeBelow.c_str(), "0", huge.c_str(), "0"}},
                 // The ratio of the offsets overflows and would pass for the Y axis.
                 {kRectangularToPolar, {"0", "0", huge.c_str(), ".5"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        boxes.ClearShown();
        auto& f = Calculate(c.mode, c.in);
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
        EXPECT_EQ(f.txtPolarAns.Text(), "");
    }
}

// An offset of 1E200 is still in range, so its radius is written in exponent form as "1E+200" with
// no prompt.
TEST_F(frmPolarTest, AHugePointWithAFiniteRadiusIsAnswered) {
    const std::string huge = "1" + std::string(200, '0');
    auto& f = Calculate(kRectangularToPolar, {"0", "0", huge.c_str(), "0"});
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(f.txtPolarAns.Text().substr(0, 30), "Radius=  1E+200\r\nAngle DD= 0.0");
}

// Switching to rectangular-to-polar relabels the two input rows as X Axis and Y Axis. Clear All
// puts both present boxes back to "0" and empties the rest, but keeps the mode and the checkbox.
TEST_F(frmPolarTest, ModeRelabelsAndClearAllResetsThePresentPosition) {
    auto& f = TheForm<frmPolar>();
    EXPECT_EQ(f.Label1214.Caption(), "Distance");
    EXPECT_EQ(f.Label1215.Caption(), "Angle");
    EXPECT_EQ(f.txtXPolarPresent.Text(), "0");
    Calculate(kRectangularToPolar, {"1", "2", "4", "6"}, 1);
    EXPECT_EQ(f.Label1214.Caption(), "X Axis");
    EXPECT_EQ(f.Label1215.Caption(), "Y Axis");
    EXPECT_EQ(f.txtPolarInput1.Text(), "4");
    f.Command2.UserClick();
    EXPECT_EQ(f.txtXPolarPresent.Text(), "0");
    EXPECT_EQ(f.txtYPolarPresent.Text(), "0");
    EXPECT_EQ(f.txtPolarInput1.Text() + f.txtPolarInput2.Text() + f.txtPolarAns.Text(), "");
    EXPECT_EQ(f.popPolar.ListIndex(), kRectangularToPolar);
    EXPECT_EQ(f.chkDMSpolar.Value(), 1);
}

// Command3 shows frmPolarView with the polar_axes.svg picture.
TEST_F(frmPolarTest, ImageShowsTheDiagram) {
    TheForm<frmPolar>().Command3.UserClick();
    auto& view = TheForm<frmPolarView>();
    EXPECT_TRUE(view.Visible());
    EXPECT_EQ(view.Image1.Picture(), "polar_axes.svg");
}

}  // namespace
