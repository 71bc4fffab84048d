/*
 * Checks the tap drill window, which gives the minor diameter to drill for a tap at a chosen
 * percentage of thread, as an inch line and a millimetre line in txtTapAns. Calculate sets the
 * metric and tap-number switches directly, picks cutting or forming from popTypeTap, then types
 * the pitch, size and percentage before pressing the calculate button. Further tests cover the
 * opening state, the order of the refusals, the two switches that exclude each other, clearing,
 * and the help window.
 */
#include <string>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/threads/TapDrill.h"
#include "gauging/threads/frmTap.h"
#include "gauging/threads/frmTapHelp.h"
#include "tests/support/HeadlessTest.h"

namespace {

class frmTapTest : public HeadlessTest {
  protected:
    frmTap& Window() { return TheForm<frmTap>(); }

    // Sets the switches and entries (the percentage keeps its "75" unless given) and presses Calculate.
    frmTap& Calculate(bool metric, bool tapNumber, int tapType, const char* pitch, const char* size,
                      const char* percent = "75") {
        frmTap& f = Window();
        f.chkMetTap.SetValue(metric ? 1 : 0);
        f.chkTapNo.SetValue(tapNumber ? 1 : 0);
        f.popTypeTap.UserPick(tapType);
        f.txtPitch.UserType(pitch);
        f.txtTapSize.UserType(size);
        f.txtPercent.UserType(percent);
        f.Command1.UserClick();
        return f;
    }
};

TEST_F(frmTapTest, OpensForACuttingInchTapAt75Percent) {
    frmTap& f = Window();
    EXPECT_EQ(f.popTypeTap.ListIndex(), kCuttingTap);
    EXPECT_EQ(f.Field1994.Caption(), "Tap Diameter");
    EXPECT_EQ(f.Label1273.Caption(), "TPI");
    EXPECT_EQ(f.txtPercent.Text(), "75");
    EXPECT_EQ(f.chkMetTap.Value(), 0);
    EXPECT_EQ(f.chkTapNo.Value(), 0);
}

struct DrillCase {
    const char* why;
    bool metric;
    bool tapNumber;
    int tapType;
    const char* pitch;
    const char* size;
    const char* percent;
    const char* answer;
};

const DrillCase kDrills[] = {
    {"number 10 tap is .19", false, true, kCuttingTap, "24", "10", "75",
     "Minor Dia.=  .1494\r\n[ 3.7941 mm]"},
    {"forming tap leaves more metal", false, true, kFormingTap, "24", "10", "75",
     "Minor Dia.=  .1688\r\n[ 4.2862 mm]"},
    {"number 0 tap is .06", false, true, kCuttingTap, "80", "0", "75", "Minor Dia.=  .0478\r\n[ 1.2144 mm]"},
    {"inch diameter", false, false, kCuttingTap, "20", ".25", "75", "Minor Dia.=  .2012\r\n[ 5.1117 mm]"},
    {"100 percent takes .065 at 20 TPI", false, false, kCuttingTap, "20", ".25", "100",
     "Minor Dia.=  .185\r\n[ 4.699 mm]"},
    {"a tap diameter of 0 is computed", false, false, kCuttingTap, "20", "0", "75",
     "Minor Dia.= -.0488\r\n[-1.2382 mm]"},
    {"metric cutting, inches by 0.03937", true, false, kCuttingTap, "1", "6", "75",
     "Minor Dia.=  .1979\r\n[ 5.0257 mm]"},
    {"metric forming", true, false, kFormingTap, "1", "6", "75", "Minor Dia.=  .2161\r\n[ 5.49 mm]"},
};

TEST_F(frmTapTest, DrillForEachKindOfTap) {
    for (const DrillCase& c : kDrills) {
        SCOPED_TRACE(c.why);
        // A negative result prints a minus sign where a positive one prints a space, as the row
        // with tap size 0 shows.
        EXPECT_EQ(Calculate(c.metric, c.tapNumber, c.tapType, c.pitch, c.size, c.percent).txtTapAns.Text(),
                  c.answer);
    }
    // None of these inputs may bring up a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(frmTapTest, BothLinesFollowTheDecimalPlaces) {
    // Six places show the unrounded values: .149375 inch, and 3.794125 mm, which is 25.4 times the
    // inch figure.
    gDecPlace = 6;
    EXPECT_EQ(Calculate(false, true, kCuttingTap, "24", "10").txtTapAns.Text(),
              "Minor Dia.=  .149375\r\n[ 3.794125 mm]");
}

struct RefusalCase {
    const char* why;
    const char* pitch;
    const char* size;
    const char* percent;
    const char* message;
};

// The rows pin the order of the checks. Presence is checked before the zero tests, so an empty
// percentage is reported even though the pitch is 0. A blank pitch counts as present and then
// fails the zero test.
const RefusalCase kRefusals[] = {
    {"empty pitch", "", ".25", "75", "Error, Please fill all three data fields."},
    {"empty size", "20", "", "75", "Error, Please fill all three data fields."},
    {"empty percentage, before the zero pitch", "0", ".25", "", "Error, Please fill all three data fields."},
    {"blanks are filled but read 0", " ", ".25", "75", "Error, Pitch value must be greater than zero."},
    {"zero percentage", "20", ".25", "0", "Error, Percent value must be greater than zero."},
};

TEST_F(frmTapTest, RefusesInTheOrderOfItsChecks) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.why);
        frmTap& f = Window();
        f.txtTapAns.SetText("earlier");
        Calculate(false, false, kCuttingTap, c.pitch, c.size, c.percent);
        EXPECT_EQ(LastPrompt(), c.message);
        // These input refusals keep the earlier answer, unlike the typed tap type in the next
        // test.
        EXPECT_EQ(f.txtTapAns.Text(), "earlier");
    }
}

// The earlier answer goes: it would stand beside a tap type that has none.
TEST_F(frmTapTest, ATypedTapTypeChoosesNoFormula) {
    frmTap& f = Calculate(false, false, kCuttingTap, "20", ".25");
    f.popTypeTap.UserType("Spiral");
    f.Command1.UserClick();
    EXPECT_EQ(LastPrompt(), "Error, Please choose an entry from the list.");
    EXPECT_EQ(f.txtTapAns.Text(), "");
}

TEST_F(frmTapTest, TheTwoSwitchesExcludeEachOther) {
    frmTap& f = Window();
    // Ticking metric relabels the pitch entry. Ticking the tap-number switch then clears metric
    // and restores TPI, and ticking metric again clears the tap-number switch.
    f.chkMetTap.UserClick();
    EXPECT_EQ(f.Label1273.Caption(), "Pitch");
    f.chkTapNo.UserClick();
    EXPECT_EQ(f.chkMetTap.Value(), 0);
    EXPECT_EQ(f.Field1994.Caption(), "Tap #");
    EXPECT_EQ(f.Label1273.Caption(), "TPI");
    f.chkMetTap.UserClick();
    EXPECT_EQ(f.chkTapNo.Value(), 0);
    EXPECT_EQ(f.Field1994.Caption(), "Tap Diameter");
    EXPECT_EQ(f.Label1273.Caption(), "Pitch");
    f.chkMetTap.UserClick();
    EXPECT_EQ(f.Label1273.Caption(), "TPI");
}

TEST_F(frmTapTest, ClearAllEmptiesThePercentageToo) {
    frmTap& f = Calculate(false, false, kFormingTap, "20", ".25");
    // Clearing keeps the chosen forming tap but empties the default 75 as well, so the very next
    // calculate is refused for empty fields.
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtPercent, &f.txtPitch, &f.txtTapSize, &f.txtTapAns})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(f.popTypeTap.ListIndex(), kFormingTap);
    f.Command1.UserClick();
    EXPECT_EQ(LastPrompt(), "Error, Please fill all three data fields.");
}

TEST_F(frmTapTest, HelpShowsTheRecommendation) {
    Window().Command3.UserClick();
    const frmTapHelp& help = TheForm<frmTapHelp>();
    EXPECT_TRUE(help.Visible());
    EXPECT_EQ(help.Caption(), "General Recommendation");
    EXPECT_EQ(
        help.txtAngDrop.Text(),
        "Use 100% of thread when the depth of the tapped hole is one-half or less than the tap diameter. "
        "Use 75% when depth of tapped hole is up to two times the tap diameter. "
        "Use 50% thread when the depth is greater than two times the tap diameter.\r\n");
}

}  // namespace
