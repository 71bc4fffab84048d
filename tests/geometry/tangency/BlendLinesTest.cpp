// The radius-between-lines solvers: radius-angle, angle-radius-angle and the V-shaped profile.

#include <string>
#include <vector>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/tangency/frmARA.h"
#include "geometry/tangency/frmAra2.h"
#include "geometry/tangency/frmRadAng.h"
#include "tests/geometry/tangency/BlendTestFixture.h"

namespace {

// Expected text of the refusal shown when a result cannot be worked out.
constexpr const char kNoSolution[] = "Error, No solution for the values entered.";

struct RadiusAngleCase {
    const char* why;
    const char* radius;
    const char* angle;
    int places;
    const char* answer;
};

// With radius 1 the 4-place rows fit C = tan(A/2), D = sin A and E = D * C: at 45 degrees .4142,
// .7071 and .7071 * .4142 = .2929. At 2 places D rounds to .87 first, so E is .87 * 1.7321 =
// 1.5069, shown as 1.51.
const RadiusAngleCase kRadiusAngleCases[] = {
    {"45 degrees", "1", "45", 4, "C=  .4142\r\nD=  .7071\r\nE=  .2929"},
    {"a square corner", "1", "90", 4, "C=  1\r\nD=  1\r\nE=  1"},
    {"an open corner", "1", "120", 4, "C=  1.7321\r\nD=  .866\r\nE=  1.5"},
    {"E is worked from the rounded D", "1", "120", 2, "C=  1.73\r\nD=  .87\r\nE=  1.51"},
    {"lines turned back onto each other: C is 0, not a division by 0", "1", "180", 4,
     "C=  0\r\nD=  0\r\nE=  0"},
    {"an empty angle box", "1", "", 4, "C=  0\r\nD=  0\r\nE=  0"},
};

class BlendLinesTest : public BlendTest {};

TEST_F(BlendLinesTest, RadiusAngleAnswersTheCornerAndTangentPoints) {
    for (const RadiusAngleCase& c : kRadiusAngleCases) {
        SCOPED_TRACE(c.why);
        gDecPlace = static_cast<std::int16_t>(c.places);
        auto& f = TheForm<frmRadAng>();
        f.txtradar.UserType(c.radius);
        f.txtangar.UserType(c.angle);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtansar.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// At 540 degrees, one turn past 180, the corner lies at infinity; the form refuses and empties the
// answer but keeps the angle text.
TEST_F(BlendLinesTest, RadiusAngleRefusesTheCornerAtInfinityOneTurnOn) {
    auto& f = TheForm<frmRadAng>();
    f.txtradar.UserType("1");
    f.txtangar.UserType("540");
    f.Command1.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolution});
    EXPECT_EQ(f.txtansar.Text(), "");
    EXPECT_EQ(f.txtangar.Text(), "540");
}

TEST_F(BlendLinesTest, RadiusAngleReadsDmsThroughTheSwitch) {
    auto& f = TheForm<frmRadAng>();
    f.txtradar.UserType("1");
    f.txtangar.UserType("45.5");
    f.Command1.UserClick();
    // The decimal answer for 45.5 degrees is kept to compare with 45.3 read as dd.mmss, which is
    // 45 degrees 30 minutes.
    const std::string decimal = f.txtansar.Text();
    f.txtangar.UserType("45.3");
    gDMSEntry = 1;
    f.Command1.UserClick();
    EXPECT_EQ(f.txtansar.Text(), decimal) << "45 degrees 30 minutes";
    // A number beyond the double range reads as 0, like an empty angle box, and gives zeros rather
    // than a refusal.
    f.txtangar.UserType("1.5e400");
    f.Command1.UserClick();
    EXPECT_EQ(f.txtansar.Text(), "C=  0\r\nD=  0\r\nE=  0")
        << "beyond the double range, as every box reads it";
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtradar, &f.txtangar, &f.txtansar}) EXPECT_EQ(box->Text(), "");
}

// One row: trace label, the gDMSEntry switch, both angles, the radius and the exact six-line
// answer.
struct AngleRadiusAngleCase {
    const char* why;
    bool dms;
    const char* angle1;
    const char* angle2;
    const char* radius;
    const char* answer;
};

// Swapping the angles exchanges B with D and E with F and negates C and H, and equal angles give
// all zeros.
const AngleRadiusAngleCase kAngleRadiusAngleCases[] = {
    {"line 1 nearer the vertical", false, "15", "35", "1",
     "B=  .1703\r\nC=  .3148\r\nE=  .0456\r\nH=  .1468\r\nD=  .1444\r\nF=  .1011"},
    {"the angles swapped turn C and H negative", false, "35", "15", "1",
     "B=  .1444\r\nC= -.3148\r\nE=  .1011\r\nH= -.1468\r\nD=  .1703\r\nF=  .0456"},
    {"a square corner", false, "0", "90", "1", "B=  1\r\nC=  1\r\nE=  0\r\nH=  1\r\nD=  0\r\nF=  1"},
    {"equal angles", false, "20", "20", "1", "B=  0\r\nC=  0\r\nE=  0\r\nH=  0\r\nD=  0\r\nF=  0"},
    {"35.3 as decimal degrees", false, "35.3", "15", "1",
     "B=  .1461\r\nC= -.319\r\nE=  .1035\r\nH= -.1498\r\nD=  .1729\r\nF=  .0463"},
    {"35.3 as dd.mmss is 35.5 degrees", true, "35.3", "15", "1",
     "B=  .1472\r\nC= -.3219\r\nE=  .105\r\nH= -.1518\r\nD=  .1747\r\nF=  .0468"},
};

TEST_F(BlendLinesTest, AngleRadiusAngleAnswersAlongAndAcross) {
    for (const AngleRadiusAngleCase& c : kAngleRadiusAngleCases) {
        SCOPED_TRACE(c.why);
        gDMSEntry = c.dms ? 1 : 0;
        auto& f = TheForm<frmARA>();
        f.txtA1ara.UserType(c.angle1);
        f.txtA2ara.UserType(c.angle2);
        f.txtRadara.UserType(c.radius);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtAnsara.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// Angles 0 and 180 with a radius of 1e300 overflow, so the answer is emptied. Command3 then adds a
// help text, shown under the title "Program Message".
TEST_F(BlendLinesTest, AngleRadiusAngleRefusesAnOverflowAndGivesHelp) {
    auto& f = TheForm<frmARA>();
    f.txtA1ara.UserType("0");
    f.txtA2ara.UserType("180");
    f.txtRadara.UserType("1e300");
    f.Command1.UserClick();
    EXPECT_EQ(f.txtAnsara.Text(), "");
    f.Command3.UserClick();
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{kNoSolution,
                                        "The second angle does not have to be more than the first "
                                        "angle, Angle 1= 35 Angle 2= 15 is OK (G02 or G03 change)."}));
    EXPECT_EQ(boxes.Shown().back().title, "Program Message");
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtA1ara, &f.txtA2ara, &f.txtRadara, &f.txtAnsara})
        EXPECT_EQ(box->Text(), "");
}

// One row of the V profile: the height and angle of each flank, the radius and the exact answer
// text.
struct ProfileCase {
    const char* why;
    const char* height1;
    const char* angle1;
    const char* height2;
    const char* angle2;
    const char* radius;
    const char* answer;
};

// Symmetric V traced with radius .5 and 60-degree flanks: @2to@3 rises .5(1 - cos60) = .25 over
// .5sin60 = .433, the flank rises 2 - .25 = 1.75 over 1.75 / tan60 = 1.0104, and the overall
// length is 2 * (1.0104 + .433) = 2.8868. Every answer begins with an empty line.
const ProfileCase kProfileCases[] = {
    {"a symmetric V", "2", "60", "2", "60", ".5",
     "\r\n@1to@2 Hgt= 1.75\r\n@1to@2 Len= 1.0104\r\n@2to@3 Hgt= .25\r\n@2to@3 Len= .433\r\n@3to@4 Hgt= .25"
     "\r\n@3to@4 Len= .433\r\n@4to@5 Hgt= 1.75\r\n@4to@5 Len= 1.0104\r\nOverAll Len= 2.8868"},
    {"flanks of their own", "1", "30", "1.5", "45", ".25",
     "\r\n@1to@2 Hgt= .9665\r\n@1to@2 Len= 1.674\r\n@2to@3 Hgt= .0335\r\n@2to@3 Len= .125\r\n@3to@4 Hgt= "
     ".0732"
     "\r\n@3to@4 Len= .1768\r\n@4to@5 Hgt= 1.4268\r\n@4to@5 Len= 1.4268\r\nOverAll Len= 3.4026"},
    {"upright flanks have no run", "1", "90", "1", "90", ".5",
     "\r\n@1to@2 Hgt= .5\r\n@1to@2 Len= 0\r\n@2to@3 Hgt= .5\r\n@2to@3 Len= .5\r\n@3to@4 Hgt= .5"
     "\r\n@3to@4 Len= .5\r\n@4to@5 Hgt= .5\r\n@4to@5 Len= 0\r\nOverAll Len= 1"},
};

// Types all five inputs on every call, so a row never inherits a box from the one before.
void FillProfile(frmAra2& f, const ProfileCase& c) {
    f.txtHgt1Rar2.UserType(c.height1);
    f.txtAng1Rar2.UserType(c.angle1);
    f.txtHgt2Rar2.UserType(c.height2);
    f.txtAng2Rar2.UserType(c.angle2);
    f.txtRadRar2.UserType(c.radius);
}

TEST_F(BlendLinesTest, ProfileAnswersEveryStretchAfterAnEmptyLine) {
    for (const ProfileCase& c : kProfileCases) {
        SCOPED_TRACE(c.why);
        auto& f = TheForm<frmAra2>();
        FillProfile(f, c);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtAnsRar2.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

struct ProfileRefusal {
    ProfileCase input;
    bool dms;
    const char* message;
};

// Every input must be above zero: empty boxes, zeros, negatives and a dd.mmss angle that reads as
// zero all give the same message, while a 180-degree flank gets past that check and gives no
// solution.
const ProfileRefusal kProfileRefusals[] = {
    {{"an empty height 1", "", "60", "2", "60", ".5", ""}, false, "Error, Values must be greater than zero."},
    {{"a zero angle 2", "2", "60", "2", "0", ".5", ""}, false, "Error, Values must be greater than zero."},
    {{"a negative radius", "2", "60", "2", "60", "-.5", ""},
     false,
     "Error, Values must be greater than zero."},
    {{"a negative height 2", "2", "60", "-2", "60", ".5", ""},
     false,
     "Error, Values must be greater than zero."},
    {{"a dd.mmss angle that reads as zero", "2", "0.00001", "2", "60", ".5", ""},
     true,
     "Error, Values must be greater than zero."},
    {{"a flank lying flat", "2", "180", "2", "60", ".5", ""}, false, kNoSolution},
};

TEST_F(BlendLinesTest, ProfileRefusesAndEmptiesTheAnswer) {
    for (const ProfileRefusal& c : kProfileRefusals) {
        SCOPED_TRACE(c.input.why);
        boxes.ClearShown();
        gDMSEntry = c.dms ? 1 : 0;
        auto& f = TheForm<frmAra2>();
        // Unlike the corner forms, every refusal here empties the answer, and the angle box keeps
        // the text as typed.
        f.txtAnsRar2.UserType("earlier answer");
        FillProfile(f, c.input);
        f.Command1.UserClick();
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtAnsRar2.Text(), "");
        EXPECT_EQ(f.txtAng1Rar2.Text(), c.input.angle1);
    }
}

TEST_F(BlendLinesTest, ProfileClearAllEmptiesEveryBox) {
    auto& f = TheForm<frmAra2>();
    // The first profile row fills every box, including the answer, before Clear All.
    FillProfile(f, kProfileCases[0]);
    f.Command1.UserClick();
    f.Command2.UserClick();
    for (const forms::TextBox* box :
         {&f.txtHgt1Rar2, &f.txtAng1Rar2, &f.txtHgt2Rar2, &f.txtAng2Rar2, &f.txtRadRar2, &f.txtAnsRar2})
        EXPECT_EQ(box->Text(), "") << box->Name();
}

}  // namespace
