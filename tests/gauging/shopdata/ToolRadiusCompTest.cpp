/*
 * Tests the tool radius compensation form. A nose radius and an angle, in decimal degrees or in
 * dd.mmss when chkDMStrc is checked, give one answer box with the lathe X, Z and X doubled, the
 * mill X and Y, and the cross-over vertical and horizontal offsets. Refusals keep the earlier
 * answer, while an angle of 180 degrees or more, or an overflow, empties it. Command3 shows a
 * diagram form.
 */
#include <string>

#include "common/Messages.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/shopdata/frmTRC.h"
#include "gauging/shopdata/frmToolRadCompView.h"
#include "tests/support/HeadlessTest.h"

namespace {

const std::string kGreaterThanZero = "Error, Values must be greater than zero.";

class frmTRCTest : public HeadlessTest {
  protected:
    // dms sets the check box only when it differs, since each click flips it.
    frmTRC& Calculate(const char* radius, const char* angle, bool dms = false) {
        auto& f = TheForm<frmTRC>();
        if ((f.chkDMStrc.Value() == 1) != dms) f.chkDMStrc.UserClick();
        f.txtTrc1.UserType(radius);
        f.txtTrc2.UserType(angle);
        f.Command1.UserClick();
        return f;
    }
};

// Builds the expected answer text. The mill lines reuse the lathe values swapped: mill X is lathe
// Z and mill Y is lathe X.
std::string Answer(const char* latheX, const char* latheZ, const char* doubled, const char* vertical,
                   const char* horizontal) {
    return std::string("***Lathe***\r\nX= ") + latheX + "\r\nZ= " + latheZ + "\r\nX Doubled= " + doubled +
           "\r\n***Mill***\r\nX= " + latheZ + "\r\nY= " + latheX +
           "\r\n***Cross Over***\r\nVertical= " + vertical + "\r\nHorizontal= " + horizontal;
}

TEST_F(frmTRCTest, CompensatesForLatheMillAndCrossOver) {
    // At 45 degrees the two lathe values match. At 90 degrees the radius .03125 shows as .0312 at
    // four places, while X doubled is .0625.
    const struct {
        const char* why;
        const char* radius;
        const char* angle;
        bool dms;
        std::string answer;
    } kCases[] = {
        {"a 1/64 nose on 30 degrees", ".015625", "30", false,
         Answer(" .0066", " .0114", " .0132", " .009", " .0042")},
        {"45 degrees: along and across are equal", ".03125", "45", false,
         Answer(" .0183", " .0183", " .0366", " .0129", " .0129")},
        {"90 degrees: across is the whole radius, along the face nothing", ".03125", "90", false,
         Answer(" .0312", " 0", " .0625", " 0", " .0312")},
        {"a hair off 90 degrees stays beside the 90 degree answer", ".03125", "89.9999", false,
         Answer(" .0312", " 0", " .0625", " 0", " .0312")},
        {"a steep angle", ".03125", "150", false, Answer(" .0493", "-.0854", " .0986", "-.018", " .1166")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.radius, c.angle, c.dms).Field1230.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(frmTRCTest, AnAngleInDmsIsConvertedFirst) {
    // In dd.mmss, 22.30 and 22.3 both mean 22° 30', which is 22.5 decimal degrees. Typed as
    // decimal, 22.30 is 22.3 degrees and gives a different answer.
    const std::string atHalfDegree = Calculate(".03125", "22.5").Field1230.Text();
    EXPECT_EQ(Calculate(".03125", "22.30", true).Field1230.Text(), atHalfDegree);
    EXPECT_EQ(Calculate(".03125", "22.3", true).Field1230.Text(), atHalfDegree);
    EXPECT_NE(Calculate(".03125", "22.30").Field1230.Text(), atHalfDegree);
}

TEST_F(frmTRCTest, RefusesEmptyBoxesAndValuesOfZeroOrLess) {
    const struct {
        const char* radius;
        const char* angle;
        bool dms;
        const char* message;
    } kCases[] = {
        {"", "30", false, "Error, Please fill both data fields."},
        {".03", "", false, "Error, Please fill both data fields."},
        {"-.01", "30", false, kGreaterThanZero.c_str()},
        {".03", "0", false, kGreaterThanZero.c_str()},
        {".03", "abc", false, kGreaterThanZero.c_str()},
        // dd.mmss reads only four digits after the point: 0.00001 is 0 degrees
        {".03", "0.00001", true, kGreaterThanZero.c_str()},
    };
    // Seeds the 45-degree answer that each refusal must keep.
    const std::string before = Calculate(".03125", "45").Field1230.Text();
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.radius) + "|" + c.angle);
        boxes.ClearShown();
        EXPECT_EQ(Calculate(c.radius, c.angle, c.dms).Field1230.Text(), before);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    }
}

TEST_F(frmTRCTest, AnAngleOfHalfATurnOrMoreIsNoAnswer) {
    // In dd.mmss, 179.60 is 179° 60', which is 180 degrees.
    const struct {
        const char* why;
        const char* radius;
        const char* angle;
        bool dms;
    } kCases[] = {
        {"180: the half-angle tangent is at its pole", ".03125", "180", false},
        {"in dd.mmss", ".03125", "179.60", true},
        {"beyond", ".03125", "270", false},
        {"a radius beyond the range of a double", "1E308", "30", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        // Unlike a refusal, these rows empty the answer.
        EXPECT_EQ(Calculate(c.radius, c.angle, c.dms).Field1230.Text(), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolutionMessage});
    }
}

// The hint appears when the box is checked and goes when it is unchecked. The entries and the
// answer stay until Command2.
TEST_F(frmTRCTest, TheDmsHintComesAndGoesWithoutTouchingTheEntries) {
    auto& f = Calculate(".03125", "45");
    const std::string answer = f.Field1230.Text();
    f.chkDMStrc.UserClick();
    EXPECT_EQ(f.Field3079.Caption(), "enter 22\xB0 3' 22\" as 22.0322");
    f.chkDMStrc.UserClick();
    EXPECT_EQ(f.Field3079.Caption(), "");
    EXPECT_EQ(f.txtTrc1.Text() + "|" + f.txtTrc2.Text() + "|" + f.Field1230.Text(), ".03125|45|" + answer);
    f.Command2.UserClick();
    EXPECT_EQ(f.txtTrc1.Text() + f.txtTrc2.Text() + f.Field1230.Text(), "");
}

TEST_F(frmTRCTest, ImageShowsTheDiagramOnce) {
    auto& f = TheForm<frmTRC>();
    // Clicked twice, the diagram form is still loaded only once, so exactly two forms are loaded.
    f.Command3.UserClick();
    f.Command3.UserClick();
    EXPECT_EQ(LoadedForms().size(), 2u);
    EXPECT_TRUE(TheForm<frmToolRadCompView>().Visible());
    EXPECT_EQ(TheForm<frmToolRadCompView>().Image1.Picture(), "shop_tool_radius_comp.svg");
}

}  // namespace
