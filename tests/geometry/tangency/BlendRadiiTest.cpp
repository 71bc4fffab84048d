// The two radius-to-radius blends: Rad pRad Rad and Rad to Rad, driven through their windows.

#include <string>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/tangency/frmRadToRad.h"
#include "geometry/tangency/frmradpRadrad.h"
#include "tests/geometry/tangency/BlendTestFixture.h"

namespace {

// One solve of the dip window. It holds the three box texts as typed, whether the third box is
// read as a width, the decimal places to put in gDecPlace, and the whole expected answer with its
// CRLF breaks.
struct DipCase {
    const char* why;
    const char* radius1;
    const char* radius2;
    const char* heightOrWidth;
    bool width;
    int places;
    const char* answer;
};

// With radius 1 of 1 and a width of 1.6, the half-width 0.8 leaves 0.6 below the centre, so the
// height is 1 − 0.6 = 0.4. The half distance 0.9165 doubles to TD = 1.833 at four places. At two
// places it first rounds to 0.92, so TD becomes 1.84 rather than 1.83.
const DipCase kDipCases[] = {
    {"a height: the line of centres at 36.869898 degrees", "1", ".25", ".5", false, 4,
     "TD=  2\r\nD2=  .2\r\nD1=  .1"},
    {"a width: the chord gives the height 0.4; TD doubles the rounded half", "1", ".25", "1.6", true, 4,
     "TD=  1.833\r\nD2=  .1833\r\nD1=  .08"},
    {"the half distance is rounded before it is doubled", "1", ".25", "1.6", true, 2,
     "TD=  1.84\r\nD2=  .18\r\nD1=  .08"},
    {"a height equal to both radii lays the blends flat on the line", "2", ".5", "2.5", false, 4,
     "TD=  5\r\nD2=  .5\r\nD1=  .5"},
    {"a height equal to both radii although their sum lands an ulp below it", ".7", ".1", ".8", false, 4,
     "TD=  1.6\r\nD2=  .1\r\nD1=  .1"},
    {"a width of twice radius 1 is a height of radius 1", "1", ".25", "2", true, 4,
     "TD=  2.4494\r\nD2=  .2449\r\nD1=  .2"},
    {"a width above both radii is checked only against the diameter", "1", ".25", "1.5", true, 4,
     "TD=  1.7108\r\nD2=  .1711\r\nD1=  .0677"},
    {"an empty radius 2 leaves the chord the line cuts from radius 1", "1", "", ".4", false, 4,
     "TD=  1.6\r\nD2=  0\r\nD1=  0"},
    {"an empty height makes the blends meet at the top of radius 1", "1", ".25", "", false, 4,
     "TD=  0\r\nD2=  0\r\nD1=  0"},
};

// A refusal expects exactly one prompt whose whole text equals the message.
struct RefusalCase {
    const char* why;
    const char* radius1;
    const char* radius2;
    const char* heightOrWidth;
    bool width;
    const char* message;
};

// The radius order is checked first, then the height or width limit, then the solve; the third row
// shows the order, since its height of 9 would also fail. In the last row, 1.7976931348623157e308
// is the largest double, and written to 15 significant digits it rounds up past that.
const RefusalCase kDipRefusals[] = {
    {"radius 2 equal to radius 1", "1", "1", ".5", false,
     "Error, Radius #2 cannot be equal or larger than Radius #1"},
    {"two empty radius boxes", "", "", ".5", false,
     "Error, Radius #2 cannot be equal or larger than Radius #1"},
    {"the radius check comes first", ".5", "1", "9", false,
     "Error, Radius #2 cannot be equal or larger than Radius #1"},
    {"a height beyond both radii", "1", ".25", "1.2501", false,
     "Error, Height cannot be more than radius #1 + radius #2."},
    {"a width beyond the diameter", "1", ".25", "2.0001", true,
     "Error, Width cannot be more than two times radius #1."},
    {"a negative height has no blend", "1", ".25", "-.5", false,
     "Error, No solution for the values entered."},
    {"a negative width beyond the diameter has no chord", "1", ".25", "-2.5", true,
     "Error, No solution for the values entered."},
    {"radii that cancel out leave no divisor", "1", "-1", ".5", true,
     "Error, No solution for the values entered."},
    {"the largest radius: its 15-digit text reads back beyond the range", "1.7976931348623157e308", "120",
     "1", false, "Error, No solution for the values entered."},
};

class BlendRadiiTest : public BlendTest {};

// Types all three boxes and clicks one option every time, so a case never inherits text or the
// width setting from the case before. An empty string leaves its box empty.
void FillDip(frmradpRadrad& f, const char* radius1, const char* radius2, const char* heightOrWidth,
             bool width) {
    f.txtRad1RR.UserType(radius1);
    f.txtRad2RR.UserType(radius2);
    f.txtHorWRR.UserType(heightOrWidth);
    (width ? f.optWidthrrr : f.optHeightrrr).UserClick();
}

TEST_F(BlendRadiiTest, DipBlendAnswersTheDistancesBetweenTheBlends) {
    for (const DipCase& c : kDipCases) {
        SCOPED_TRACE(c.why);
        // Set before the click, so the answer is rounded to this case's places.
        gDecPlace = static_cast<std::int16_t>(c.places);
        auto& f = TheForm<frmradpRadrad>();
        FillDip(f, c.radius1, c.radius2, c.heightOrWidth, c.width);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtansrrr.Text(), c.answer);
        // This loop never clears the shown boxes, so a message box from any case also fails every
        // case after it.
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST_F(BlendRadiiTest, DipBlendRefusesWithoutTouchingTheBoxes) {
    for (const RefusalCase& c : kDipRefusals) {
        SCOPED_TRACE(c.why);
        // Emptied each round, so that Prompts holds only this case's message.
        boxes.ClearShown();
        auto& f = TheForm<frmradpRadrad>();
        // Marks the answer box, so the check below can show which refusals leave it alone.
        f.txtansrrr.UserType("earlier answer");
        FillDip(f, c.radius1, c.radius2, c.heightOrWidth, c.width);
        f.Command1.UserClick();
        // ASSERT ends the test on a mismatch, so front below is never read from an empty list.
        ASSERT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(boxes.Shown().front().title, "Program Message");
        // Only a calculation that found no blend had written "Calculating..."; it leaves the box empty.
        const bool noSolution = std::string(c.message).find("No solution") != std::string::npos;
        EXPECT_EQ(f.txtansrrr.Text(), noSolution ? "" : "earlier answer");
        // After a refusal, radius 1 and the third box still hold the typed text.
        EXPECT_EQ(f.txtRad1RR.Text(), c.radius1);
        EXPECT_EQ(f.txtHorWRR.Text(), c.heightOrWidth);
    }
}

TEST_F(BlendRadiiTest, DipOptionsRelabelTheThirdBoxAndKeepItsNumber) {
    auto& f = TheForm<frmradpRadrad>();
    // Height is the default option, and it labels the third box Height.
    EXPECT_TRUE(f.optHeightrrr.Value());
    EXPECT_EQ(f.Label2558.Caption(), "Height");
    FillDip(f, "1", ".25", "1.6", false);
    // Switching the option relabels the box but keeps 1.6, which the next solve reads as a width.
    // The answer equals the four-place width row of kDipCases.
    f.optWidthrrr.UserClick();
    EXPECT_EQ(f.Label2558.Caption(), "Width");
    EXPECT_EQ(f.txtHorWRR.Text(), "1.6");
    f.Command1.UserClick();
    EXPECT_EQ(f.txtansrrr.Text(), "TD=  1.833\r\nD2=  .1833\r\nD1=  .08");
    f.optHeightrrr.UserClick();
    EXPECT_EQ(f.Label2558.Caption(), "Height");
}

TEST_F(BlendRadiiTest, DipClearAllEmptiesTheBoxesAndKeepsTheOption) {
    auto& f = TheForm<frmradpRadrad>();
    FillDip(f, "1", ".25", "1.6", true);
    f.Command1.UserClick();
    // Command2 clears the boxes, while the option and its label survive.
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtRad1RR, &f.txtRad2RR, &f.txtHorWRR, &f.txtansrrr})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_TRUE(f.optWidthrrr.Value());
    EXPECT_EQ(f.Label2558.Caption(), "Width");
}

// One solve of the wall window. Its expected answers keep E = length − C and F = Height − D,
// always using the rounded C, D and Height.
struct WallCase {
    const char* why;
    const char* radius1;
    const char* radius2;
    const char* length;
    int places;
    const char* answer;
};

const WallCase kWallCases[] = {
    {"a blend between the top and the side of the arc", ".5", "3", "2", 4,
     "C=  .2\r\nD=  .4\r\nE=  1.8\r\nF=  .6\r\nHeight=  1"},
    {"C and D rounded in steps, E and F from them", ".25", "2", "1.5", 4,
     "C=  .0714\r\nD=  .175\r\nE=  1.4286\r\nF=  .6003\r\nHeight=  .7753"},
    {"F is taken from the rounded height and the rounded D", ".25", "2", "1.5", 2,
     "C=  .07\r\nD=  .17\r\nE=  1.43\r\nF=  .61\r\nHeight=  .78"},
    {"the wall through the blend's centre puts the tangent point on top of the arc", "1", "3", "1", 4,
     "C=  1\r\nD=  1\r\nE=  0\r\nF=  0\r\nHeight=  1"},
    {"the wall at radius 2 puts the tangent point level with the blend's centre", "1", "3", "3", 4,
     "C=  0\r\nD=  0\r\nE=  3\r\nF=  3\r\nHeight=  3"},
};

struct WallRefusal {
    const char* why;
    const char* radius1;
    const char* radius2;
    const char* length;
    const char* message;
};

// Length is checked against radius 1, then against radius 2, and last the radius order. The final
// row breaks the radius order, but only the first check's message appears.
const WallRefusal kWallRefusals[] = {
    {"a length below radius 1", ".5", "3", ".4", "Error, Length cannot be less than radius #1."},
    {"a length beyond radius 2", ".5", "3", "3.5", "Error, Length cannot be greater than radius #2."},
    {"three equal values", "2", "2", "2", "Error, Radius #1 cannot be larger than or equal to radius #2."},
    {"three empty boxes pass the first two checks", "", "", "",
     "Error, Radius #1 cannot be larger than or equal to radius #2."},
    {"radii in the wrong order with the length between them: the first check speaks", "3", "2", "2.5",
     "Error, Length cannot be less than radius #1."},
};

TEST_F(BlendRadiiTest, WallToArcAnswersTheTangentPointAndTheBlendCentre) {
    for (const WallCase& c : kWallCases) {
        SCOPED_TRACE(c.why);
        gDecPlace = static_cast<std::int16_t>(c.places);
        auto& f = TheForm<frmRadToRad>();
        f.txtRR1.UserType(c.radius1);
        f.txtRR2.UserType(c.radius2);
        f.txtRRLength.UserType(c.length);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtRRans.Text(), c.answer);
    }
    // Checked once after the loop: no case may show any message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BlendRadiiTest, WallToArcChecksInOrderAndKeepsTheAnswer) {
    for (const WallRefusal& c : kWallRefusals) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        auto& f = TheForm<frmRadToRad>();
        // Unlike the dip window, every wall refusal keeps the earlier answer text.
        f.txtRRans.UserType("earlier answer");
        f.txtRR1.UserType(c.radius1);
        f.txtRR2.UserType(c.radius2);
        f.txtRRLength.UserType(c.length);
        f.Command1.UserClick();
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtRRans.Text(), "earlier answer");
    }
}

TEST_F(BlendRadiiTest, WallToArcClearAllEmptiesEveryBox) {
    auto& f = TheForm<frmRadToRad>();
    f.txtRR1.UserType(".5");
    f.txtRR2.UserType("3");
    f.txtRRLength.UserType("2");
    f.Command1.UserClick();
    // Command2 empties every box, the answer included.
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtRR1, &f.txtRR2, &f.txtRRLength, &f.txtRRans})
        EXPECT_EQ(box->Text(), "") << box->Name();
}

}  // namespace
