/*
 * Tests the drill point compensation window. Calculate presets the answer to kEarlier, types the
 * diameter, angle and flat, and presses the calculate button. Each row gives either the answer
 * text or the refusal. It also shows whether a refusal kept the earlier answer (input checks) or
 * emptied it (no solution).
 */
#include <string>

#include "common/WindowOps.h"
#include "gauging/threads/frmDrillCompView.h"
#include "gauging/threads/frmDrillTip.h"
#include "tests/support/HeadlessTest.h"

namespace {

// The answer box holds this before each calculation: the window's own checks leave it, a refusal for
// want of any solution empties it.
const char* const kEarlier = "Compensation=  .1";

class frmDrillTipTest : public HeadlessTest {
  protected:
    frmDrillTip& Calculate(const char* diameter, const char* angle, const char* flat) {
        frmDrillTip& f = TheForm<frmDrillTip>();
        f.txtDrillCompAns.SetText(kEarlier);
        f.txtDrillDiam.UserType(diameter);
        f.txtDrillAngle.UserType(angle);
        f.txtDrillFlat.UserType(flat);
        f.Command1.UserClick();
        return f;
    }
};

struct DrillCase {
    const char* why;
    const char* diameter;
    const char* angle;
    const char* flat;
    const char* answer;
    const char* message;  // empty when the answer is written
};

const DrillCase kCases[] = {
    {"point length from the diameter to the flat", ".5", "118", ".1", "Compensation=  .1202", ""},
    {"an empty flat gives the full point length", ".5", "118", "", "Compensation=  .1502", ""},
    {"a flat equal to the diameter leaves no point", ".5", "118", ".5", "Compensation=  0", ""},
    {"a flat-bottomed 180 degree drill has no point", ".5", "180", "", "Compensation=  0", ""},
    {"nor has a huge one: the pole's remnant is no length", "1e12", "180", "", "Compensation=  0", ""},
    {"flat larger than the drill", ".5", "118", ".6", kEarlier,
     "Error, Flat size cannot be greater than the drill diameter."},
    {"the flat test comes before the zero test", "", "118", ".1", kEarlier,
     "Error, Flat size cannot be greater than the drill diameter."},
    {"zero angle", ".5", "0", "", kEarlier, "Error, Drill and Angle must be greater than zero."},
    {"empty diameter and flat", "", "118", "", kEarlier, "Error, Drill and Angle must be greater than zero."},
    {"a 360 degree point divides by a vanishing tangent", ".5", "360", "", "",
     "Error, No solution for the values entered."},
};

TEST_F(frmDrillTipTest, AnswersOrRefuses) {
    for (const DrillCase& c : kCases) {
        SCOPED_TRACE(c.why);
        // Cleared so that LastPrompt is empty for the rows that expect no message.
        boxes.ClearShown();
        EXPECT_EQ(Calculate(c.diameter, c.angle, c.flat).txtDrillCompAns.Text(), c.answer);
        EXPECT_EQ(LastPrompt(), c.message);
    }
}

TEST_F(frmDrillTipTest, ClearAllEmptiesEveryBox) {
    frmDrillTip& f = Calculate(".5", "118", ".1");
    // Clearing empties the answer box as well as the three entries.
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtDrillDiam, &f.txtDrillAngle, &f.txtDrillFlat, &f.txtDrillCompAns})
        EXPECT_EQ(box->Text(), "");
}

TEST_F(frmDrillTipTest, ImageShowsTheDiagram) {
    TheForm<frmDrillTip>().Command3.UserClick();
    EXPECT_TRUE(TheForm<frmDrillCompView>().Visible());
}

}  // namespace
