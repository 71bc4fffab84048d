/*
 * Checks the angle converter form in both directions. One direction reads dd.mmss, where the first
 * two digits after the point are minutes and the next two are seconds, and gives decimal degrees;
 * the other turns decimal degrees into degrees, minutes and seconds. Each check clicks the mode
 * option, types one angle, clicks Calculate, and then reads the answer box and the messages.
 */
#include <string>

#include "common/WindowOps.h"
#include "gauging/shopdata/frmDDtoDMS.h"
#include "tests/support/HeadlessTest.h"

namespace {

const std::string kGreaterThanZero = "Value must be greater than zero.";

class frmDDtoDMSTest : public HeadlessTest {
  protected:
    // optDMS selects finding DMS and optDD selects finding decimal degrees; the option is clicked
    // on every call, even when it is already selected.
    frmDDtoDMS& Calculate(bool findDms, const char* angle) {
        auto& f = TheForm<frmDDtoDMS>();
        (findDms ? f.optDMS : f.optDD).UserClick();
        f.txtDD1.UserType(angle);
        f.Command1.UserClick();
        return f;
    }
};

TEST_F(frmDDtoDMSTest, ConvertsEitherWay) {
    // Worked: 22.0322 is 22 + 3/60 + 22/3600 = 22.056111. For 12.51, 0.51 × 60 = 30.6 gives 30
    // minutes, and 0.6 × 60 = 36 gives the seconds.
    const struct {
        const char* why;
        bool findDms;
        const char* angle;
        const char* answer;
    } kCases[] = {
        {"dd.mmss to decimal degrees", false, "22.0322", "DD=  22.056111"},
        {"a negative dd.mmss angle takes its minutes away", false, "-12.30", "DD= -12.5"},
        {"one digit of minutes reads as tens", false, "10.3", "DD=  10.5"},
        {"decimal degrees to degrees, minutes and seconds", true, "12.51", "DMS= 12\xB0  30'  36\""},
        {"a whole angle is taken as typed", true, "45", "DMS= 45\xB0  0'  0\""},
        {"the sign stays with the degrees", true, "-12.5", "DMS= -12\xB0  30'  0\""},
        {"below one degree", true, "0.3", "DMS= 0\xB0  18'  0\""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.findDms, c.angle).txtDDans.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(frmDDtoDMSTest, RefusesAnEmptyBoxAndAnAngleOfZero) {
    const struct {
        const char* why;
        bool findDms;
        const char* angle;
        const char* message;
    } kCases[] = {
        {"empty", true, "", "Error, Please enter data."},
        {"zero", true, "0", kGreaterThanZero.c_str()},
        {"no number reads as zero", false, "abc", kGreaterThanZero.c_str()},
        {"minutes and seconds are the first four digits: 0.00001 is 0 degrees", false, "0.00001",
         kGreaterThanZero.c_str()},
    };
    // Leaves a DMS answer in the box so that each refusal shows whether it was kept; a DD-mode row
    // expects "" because switching the mode empties the answer before the click.
    Calculate(true, "45");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // Only the message from this row's click is compared.
        boxes.ClearShown();
        EXPECT_EQ(Calculate(c.findDms, c.angle).txtDDans.Text(), c.findDms ? "DMS= 45\xB0  0'  0\"" : "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    }
}

// Read digit by digit, an exponent among the digits after the point can overflow the minutes or the
// seconds; the answer would lack them.
TEST_F(frmDDtoDMSTest, MinutesOrSecondsBeyondTheDoubleRangeAreNoAnswer) {
    const struct {
        const char* why;
        const char* angle;
    } kCases[] = {
        {"the minutes overflow", "1.5e308x"},
        {"the seconds overflow", "-0.16277087541646050E 307"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // The answer is reseeded on every row, because a row that passes empties it.
        Calculate(true, "45");
        boxes.ClearShown();
        // Unlike the refusals in the test above, an overflow empties the answer instead of keeping
        // it.
        EXPECT_EQ(Calculate(true, c.angle).txtDDans.Text(), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
    }
}

TEST_F(frmDDtoDMSTest, ChangingTheModeEmptiesTheAnswerAndShowsTheEntryHint) {
    auto& f = Calculate(true, "12.5");
    f.optDD.UserClick();
    EXPECT_EQ(f.Label1242.Caption(), "Deg. Min. Sec.");
    EXPECT_EQ(f.field1262.Caption(), "      enter 22\xB0 3' 22\" as 22.0322");
    EXPECT_EQ(f.txtDDans.Text(), "");
    EXPECT_EQ(f.txtDD1.Text(), "12.5");
    // Calculating in DD mode and then switching back shows that the switch also empties a fresh
    // answer.
    f.Command1.UserClick();
    f.optDMS.UserClick();
    EXPECT_EQ(f.Label1242.Caption(), "Decimal Degrees");
    EXPECT_EQ(f.field1262.Caption(), "");
    EXPECT_EQ(f.txtDDans.Text(), "");
}

}  // namespace
