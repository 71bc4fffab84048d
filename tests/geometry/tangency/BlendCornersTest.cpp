// The two sharp-corner solvers: a radius replacing the corner between a vertical face and an angled
// one, and the corner of a V of two leaning faces.

#include <string>
#include <vector>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/tangency/frmTipLoss.h"
#include "geometry/tangency/frmTwoAngle.h"
#include "tests/geometry/tangency/BlendTestFixture.h"

namespace {

// The one refusal that also empties the answer box; the other refusals leave the earlier answer in
// place.
constexpr const char kNoSolution[] = "Error, No solution for the values entered.";

// One row: trace label, the radius and angle texts, the gDecPlace to use, and the exact answer
// text.
struct OneAngleCase {
    const char* why;
    const char* radius;
    const char* angle;
    int places;
    const char* answer;
};

// The 2-place rows show where rounding enters: at 60 degrees E rounds to .73 and the rise .134 to
// .13, so D comes out .86 rather than the .87 that rounding .866 would give. In every row B
// exceeds C by 1, the radius typed.
const OneAngleCase kOneAngleCases[] = {
    {"a square corner", "1", "90", 4, "E=  0\r\nD=  0\r\nC=  1\r\nB=  2"},
    {"60 degrees", "1", "60", 4, "E=  .732\r\nD=  .866\r\nC=  1.732\r\nB=  2.732"},
    {"30 degrees", "1", "30", 4, "E=  2.7321\r\nD=  3.2321\r\nC=  3.7321\r\nB=  4.7321"},
    {"D adds the rounded rise to the rounded E", "1", "60", 2, "E=  .73\r\nD=  .86\r\nC=  1.73\r\nB=  2.73"},
    {"E is worked from the rounded run to the corner", "1", "30", 2,
     "E=  2.74\r\nD=  3.24\r\nC=  3.74\r\nB=  4.74"},
    {"faces folded onto each other: the run to the corner is taken as 0", "1", "-90", 4,
     "E=  0\r\nD=  0\r\nC=  1\r\nB=  2"},
    {"an empty radius box gives zeros", "", "60", 4, "E=  0\r\nD=  0\r\nC=  0\r\nB=  0"},
};

// One refusal row: dms sets gDMSEntry, first and second are typed into the radius and angle boxes,
// and message is the single prompt expected.
struct RefusalCase {
    const char* why;
    bool dms;
    const char* first;
    const char* second;
    const char* message;
};

// The dd.mmss rows show two separate checks: 90.0030 is refused as typed even though it reads as
// barely over 90, while 89.7 passes as typed and is refused once read as 89 degrees 70 minutes.
// Angles of -180 and beyond give no solution rather than a range message.
const RefusalCase kOneAngleRefusals[] = {
    {"an angle of 0", false, "1", "0", "Error, Angle cannot have a zero value."},
    {"an empty angle box", false, "1", "", "Error, Angle cannot have a zero value."},
    {"just over 90", false, "1", "90.0001", "Error, Angle can not be more than 90 degrees."},
    {"dd.mmss judged as typed: 90 degrees 30 seconds", true, "1", "90.0030",
     "Error, Angle can not be more than 90 degrees."},
    {"dd.mmss judged once read: 89 degrees 70 minutes", true, "1", "89.7",
     "Error, Angle can not be more than 90 degrees."},
    {"dd.mmss that reads as zero", true, "1", "0.00001", "Error, Angle cannot have a zero value."},
    {"a whole turn below the folded faces", false, "1", "-450", kNoSolution},
    {"a half turn: the face runs up along the vertical one", false, ".33333", "-180", kNoSolution},
    {"a whole turn back", false, "1", "-360", kNoSolution},
};

class BlendCornersTest : public BlendTest {};

TEST_F(BlendCornersTest, OneAngleAnswersHeightsAboveTheCorner) {
    for (const OneAngleCase& c : kOneAngleCases) {
        SCOPED_TRACE(c.why);
        // gDecPlace is a global setting, so each row sets its own places before clicking.
        gDecPlace = static_cast<std::int16_t>(c.places);
        auto& f = TheForm<frmTipLoss>();
        f.txtradtl.UserType(c.radius);
        f.txtangtl.UserType(c.angle);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtanstl.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BlendCornersTest, OneAngleChecksTheAngleAsTypedAndAsRead) {
    for (const RefusalCase& c : kOneAngleRefusals) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        gDMSEntry = c.dms ? 1 : 0;
        auto& f = TheForm<frmTipLoss>();
        // The answer box is seeded with text so the test can tell which refusals empty it: only
        // the no-solution one does. The angle box must keep the text as typed.
        f.txtanstl.UserType("earlier answer");
        f.txtradtl.UserType(c.first);
        f.txtangtl.UserType(c.second);
        f.Command1.UserClick();
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtanstl.Text(), c.message == std::string(kNoSolution) ? "" : "earlier answer");
        EXPECT_EQ(f.txtangtl.Text(), c.second);
    }
}

TEST_F(BlendCornersTest, OneAngleReadsDmsThroughTheSwitch) {
    auto& f = TheForm<frmTipLoss>();
    f.txtradtl.UserType("1");
    // The same text 89.6 is read both ways: with the switch on it is 89 degrees 60 minutes,
    // exactly 90, and gives the square-corner answer; with it off it is a little under 90 and
    // gives small nonzero heights.
    f.txtangtl.UserType("89.6");
    gDMSEntry = 1;
    f.Command1.UserClick();
    EXPECT_EQ(f.txtanstl.Text(), "E=  0\r\nD=  0\r\nC=  1\r\nB=  2") << "89 degrees 60 minutes is 90";
    gDMSEntry = 0;
    f.Command1.UserClick();
    EXPECT_EQ(f.txtanstl.Text(), "E=  .007\r\nD=  .007\r\nC=  1.007\r\nB=  2.007");
}

// One row: trace label, both angle texts, the radius text and the exact answer, which lists B, C
// and D with no E.
struct TwoAngleCase {
    const char* why;
    const char* angle1;
    const char* angle2;
    const char* radius;
    const char* answer;
};

// An angle of 0 stands for a vertical face and an empty box reads as 0, so the first and fourth
// rows of a 60-degree second face give the same answer.
const TwoAngleCase kTwoAngleCases[] = {
    {"a vertical and a horizontal face", "0", "90", "1", "B=  2\r\nC=  1\r\nD=  0"},
    {"both faces horizontal", "90", "90", "1", "B=  2\r\nC=  1\r\nD=  0"},
    {"one vertical face matches the one-angle corner", "0", "60", "1",
     "B=  2.7321\r\nC=  1.7321\r\nD=  .7321"},
    {"an empty angle box is a vertical face", "", "60", "1", "B=  2.7321\r\nC=  1.7321\r\nD=  .7321"},
    {"two leaning faces", "30", "45", ".5", "B=  1.3143\r\nC=  .8143\r\nD=  .3143"},
    {"a face leaning over the corner", "-20", "50", "1", "B=  4.165\r\nC=  3.165\r\nD=  2.165"},
};

struct TwoAngleRefusal {
    const char* why;
    bool dms;
    const char* angle1;
    const char* angle2;
    const char* message;
};

// The messages show the order of the checks: both angles zero, then any angle over 90, then angles
// summing to zero, then no solution. The dd.mmss row 30.3 and -30.3 reads as 30.5 and -30.5 and
// still sums to zero.
const TwoAngleRefusal kTwoAngleRefusals[] = {
    {"both angles 0", false, "0", "0", "Error, Only one angle can have a zero value."},
    {"both boxes empty", false, "", "", "Error, Only one angle can have a zero value."},
    {"the first over 90", false, "95", "10", "Error, Angles can not be more than 90 degrees."},
    {"the second over 90", false, "10", "90.0001", "Error, Angles can not be more than 90 degrees."},
    {"angles that add up to zero make the faces parallel", false, "30", "-30",
     "Error, The two angles cannot add up to zero."},
    {"dd.mmss angles that add up to zero", true, "30.3", "-30.3",
     "Error, The two angles cannot add up to zero."},
    {"dd.mmss that reads as two zeros", true, "0.00001", "0", "Error, Only one angle can have a zero value."},
    {"dd.mmss over 90 once read", true, "89.7", "10", "Error, Angles can not be more than 90 degrees."},
    {"angles that add up to a whole turn below zero", false, "-400", "40", kNoSolution},
};

TEST_F(BlendCornersTest, TwoAnglesAnswerHeightsAboveTheCorner) {
    for (const TwoAngleCase& c : kTwoAngleCases) {
        SCOPED_TRACE(c.why);
        auto& f = TheForm<frmTwoAngle>();
        f.txtAng1op.UserType(c.angle1);
        f.txtAng2op.UserType(c.angle2);
        f.txtRadop.UserType(c.radius);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtansop.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BlendCornersTest, TwoAnglesCheckInOrderAsTypedAndAsRead) {
    for (const TwoAngleRefusal& c : kTwoAngleRefusals) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        gDMSEntry = c.dms ? 1 : 0;
        auto& f = TheForm<frmTwoAngle>();
        // As with the one-angle form, only the no-solution refusal empties the seeded answer; the
        // radius is always 1 so only the angles decide the refusal.
        f.txtansop.UserType("earlier answer");
        f.txtAng1op.UserType(c.angle1);
        f.txtAng2op.UserType(c.angle2);
        f.txtRadop.UserType("1");
        f.Command1.UserClick();
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtansop.Text(), c.message == std::string(kNoSolution) ? "" : "earlier answer");
    }
}

TEST_F(BlendCornersTest, ClearAllEmptiesEveryBox) {
    // Each form is run before Clear All so that its answer box is filled too.
    auto& one = TheForm<frmTipLoss>();
    one.txtradtl.UserType("1");
    one.txtangtl.UserType("60");
    one.Command1.UserClick();
    one.Command2.UserClick();
    for (const forms::TextBox* box : {&one.txtradtl, &one.txtangtl, &one.txtanstl})
        EXPECT_EQ(box->Text(), "") << box->Name();

    auto& two = TheForm<frmTwoAngle>();
    two.txtAng1op.UserType("30");
    two.txtAng2op.UserType("45");
    two.txtRadop.UserType(".5");
    two.Command1.UserClick();
    two.Command2.UserClick();
    for (const forms::TextBox* box : {&two.txtAng1op, &two.txtAng2op, &two.txtRadop, &two.txtansop})
        EXPECT_EQ(box->Text(), "") << box->Name();
}

}  // namespace
