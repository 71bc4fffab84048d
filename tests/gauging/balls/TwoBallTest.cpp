/*
 * Drives the ball-to-ball and face-to-ball gauging forms headlessly and checks what each
 * calculation leaves behind. Each case types its texts into the input boxes in order, puts a
 * marker text in the answer box and clicks Calculate. ExpectOutcome then tells apart three
 * results: a message that keeps the marker, a message that empties the box, and an answer written
 * with no message. The cases sit in one table per form and are walked by one loop each, and a last
 * test covers the clear, help and hint buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "gauging/balls/frmBallToBall.h"
#include "gauging/balls/frmBallToBallHelp.h"
#include "gauging/balls/frmFaceToBall.h"
#include "gauging/balls/frmFaceToBallHelp.h"
#include "tests/support/HeadlessTest.h"

namespace {

// The texts typed into the input boxes top to bottom, and what Calculate does with them: a message that
// leaves the earlier answer, a message with the box emptied (no solution), or the answer without a message.
struct Case {
    // Passed to SCOPED_TRACE so that a failing row is named in the test output.
    const char* why;
    // Must have exactly as many entries as the form has input boxes; Calculate asserts this before
    // typing.
    std::vector<const char*> typed;
    const char* message;  // nullptr when it answers
    const char* answer;   // with a message: nullptr when the earlier answer stays
};

// Expected whenever an intermediate value leaves the double range; those rows also expect the
// answer box emptied.
const char* const kNoSolution = "Error, No solution for the values entered.";
// The positions are held to plain digits: 1E+308 and its negative written out.
const std::string kTenTo308 = "1" + std::string(308, '0');
const std::string kMinusTenTo308 = "-" + kTenTo308;

// Its helpers fill one form and return it, so a test can go on to click that form's other buttons.
class TwoBallTest : public HeadlessTest {
  protected:
    // The inputs are the small diameter, the large diameter and the size between, in that order;
    // Command1 is the Calculate button.
    frmBallToBall& BallToBall(const std::vector<const char*>& typed) {
        auto& f = TheForm<frmBallToBall>();
        Calculate({&f.txtSB2, &f.txtLB2, &f.txtSizeBetween}, typed, f.txtBBans, f.Command1);
        return f;
    }
    // The inputs are the small and large diameters, then the small and large ball positions,
    // negative below the face.
    frmFaceToBall& FaceToBall(const std::vector<const char*>& typed) {
        auto& f = TheForm<frmFaceToBall>();
        Calculate({&f.txtSB, &f.txtLB, &f.txtSBpos, &f.txtLBpos}, typed, f.txtFaceBall, f.Command1);
        return f;
    }
    void ExpectOutcome(const Case& c, const forms::TextBox& answer) {
        if (c.message) {
            EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
            // The marker set by Calculate shows that the click left the answer alone; a non-null
            // answer, which in these tables is always "", shows that the box was emptied.
            EXPECT_EQ(answer.Text(), c.answer ? c.answer : "earlier answer");
        } else {
            // The message record is cleared just before the click, so empty means this click
            // raised no message.
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(answer.Text(), c.answer);
        }
    }

  private:
    // Types the texts over an earlier answer and clicks Calculate.
    void Calculate(std::initializer_list<forms::TextBox*> inputs, const std::vector<const char*>& typed,
                   forms::TextBox& answer, forms::CommandButton& calculate) {
        // An ASSERT in a void helper returns only from the helper, leaving the form untyped; the
        // test itself still fails.
        ASSERT_EQ(inputs.size(), typed.size());
        auto text = typed.begin();
        for (forms::TextBox* box : inputs) box->UserType(*text++);
        // Set after typing and before the click, so an answer that survives the click reads as
        // this marker and not as the previous row's result.
        answer.SetText("earlier answer");
        // Drops the messages from earlier rows, so Prompts holds only what this click raised.
        boxes.ClearShown();
        calculate.UserClick();
    }
};

// The expected strings give the angle per side and the included angle, which is twice it. For
// example asin(5/7) is 45.584691 degrees; 0.584691 × 60 = 35.08 minutes and 0.08 × 60 ≈ 5 seconds,
// and doubling gives 91.169383. Invalid Input is written into the answer box with no message,
// unlike the "Error, ..." refusals.
const Case kBallToBall[] = {
    {"sine 5/7",
     {".25", ".5", ".3"},
     nullptr,
     "DD=  45.584691\r\nDMS= 45\xB0  35'  5\"\r\nIncluded Angle DD=  91.169383\r\nIncluded Angle DMS= 91\xB0 "
     " 10'  10\""},
    {"equal balls lie in a straight bore",
     {".5", ".5", ".3"},
     nullptr,
     "DD=  0\r\nDMS=  0\xB0  0'  0\"\r\nIncluded Angle DD=  0\r\nIncluded Angle DMS=  0\xB0  0'  0\""},
    {"tops the difference of the diameters apart: a flat seat",
     {".3", ".7", ".4"},
     nullptr,
     "DD=  90\r\nDMS=  90\xB0  0'  0\"\r\nIncluded Angle DD=  180\r\nIncluded Angle DMS=  180\xB0  0'  0\""},
    {"tops a hair more than the difference apart: a real angle, six places short of 90",
     {".25", ".75", ".5000000000001"},
     nullptr,
     "DD=  89.999949\r\nDMS= 89\xB0  59'  60\"\r\nIncluded Angle DD=  179.999897\r\nIncluded Angle DMS= "
     "179\xB0  59'  60\""},
    {"tops a hair less apart: the ratio a hair over 1 is the flat seat",
     {".25", ".75", ".4999999999999"},
     nullptr,
     "DD=  90\r\nDMS=  90\xB0  0'  0\"\r\nIncluded Angle DD=  180\r\nIncluded Angle DMS=  180\xB0  0'  0\""},
    {"a sine of 5 is no angle", {".25", ".5", ".15"}, nullptr, "Invalid Input"},
    {"the centres level with each other", {".25", ".5", ".125"}, nullptr, "Invalid Input"},
    {"twice the ball with the tops one ball apart", {".25", ".5", ".25"}, "Error, Invalid Input.", nullptr},
    {"small over large", {".5", ".25", ".3"}, "Error, Small ball larger than Large ball.", nullptr},
    {"a size between of 0", {".25", ".5", "0"}, "Error, Values must be greater than zero.", nullptr},
    {"the centres' distance overflows: no slope of 0 from it",
     {"1", "1.7976931348623157e308", "-1.7976931348623157e308"},
     kNoSolution,
     ""},
};

// SCOPED_TRACE tags every failure inside the loop with the row's why text.
TEST_F(TwoBallTest, BallToBall) {
    for (const Case& c : kBallToBall) {
        SCOPED_TRACE(c.why);
        ExpectOutcome(c, BallToBall(c.typed).txtBBans);
    }
}

// asin(5/11) is 27.035692 degrees, and the included angle 54.071384 is twice that. The last row
// gets the same answer from ".25x" as from ".25", while a position such as "1.x" is refused, so
// diameters and positions are read by different rules.
const Case kFaceToBall[] = {
    {"sine 5/11",
     {".25", ".5", "-.3", ".1"},
     nullptr,
     "Angle per Side DD=  27.035692\r\nAngle per Side DMS= 27\xB0  2'  8\"\r\nSharp Corner Dia.=  .7144\r\n"
     "Included Angle DD=  54.071384\r\nIncluded Angle DMS= 54\xB0  4'  17\""},
    {"centres a quarter apart for a quarter difference in radius: a flat seat",
     {".25", ".5", "-.3", "-.05"},
     nullptr,
     "Invalid Input"},
    {"the centres level with each other", {".25", ".5", "-.3", "-.175"}, nullptr, "Invalid Input"},
    {"small over large", {".5", ".25", "-.3", ".1"}, "Error, Small ball larger than Large ball.", nullptr},
    {"a ball top level with the face",
     {".25", ".5", "-.3", "0"},
     "Error, Values must be greater than zero.",
     nullptr},
    {"positions equal to the diameters",
     {".25", ".5", ".25", ".5"},
     "Error, Ball sizes and positions are the same.",
     nullptr},
    {"a position that is not plain digits",
     {".25", ".5", "-.3", "1.x"},
     "Error, Invalid data entered in field #3 or #4",
     nullptr},
    {"the centres' distance overflows: no slope of 0 from it",
     {"-1.7976931348623157e308", "1", "1", kMinusTenTo308.c_str()},
     kNoSolution,
     ""},
    {"a sharp corner beyond the double range",
     {"1", "1e300", kTenTo308.c_str(), kTenTo308.c_str()},
     kNoSolution,
     ""},
    {"a diameter is read for its leading number",
     {".25x", ".5", "-.3", ".1"},
     nullptr,
     "Angle per Side DD=  27.035692\r\nAngle per Side DMS= 27\xB0  2'  8\"\r\nSharp Corner Dia.=  .7144\r\n"
     "Included Angle DD=  54.071384\r\nIncluded Angle DMS= 54\xB0  4'  17\""},
};

TEST_F(TwoBallTest, FaceToBall) {
    for (const Case& c : kFaceToBall) {
        SCOPED_TRACE(c.why);
        ExpectOutcome(c, FaceToBall(c.typed).txtFaceBall);
    }
}

// Command2 empties every input and the answer, and Command3 shows the help form. On face-to-ball,
// Command4 raises the hint on the sign of the positions.
TEST_F(TwoBallTest, ButtonsClearHelpAndShowTheDiagrams) {
    auto& b = BallToBall({".25", ".5", ".3"});
    // Clicked after a real answer, so the answer box is not already empty before clearing.
    b.Command2.UserClick();
    for (const forms::TextBox* box : {&b.txtSB2, &b.txtLB2, &b.txtSizeBetween, &b.txtBBans})
        EXPECT_EQ(box->Text(), "") << box->Name();
    b.Command3.UserClick();
    EXPECT_TRUE(TheForm<frmBallToBallHelp>().Visible());

    auto& f = FaceToBall({".25", ".5", "-.3", ".1"});
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtSB, &f.txtLB, &f.txtSBpos, &f.txtLBpos, &f.txtFaceBall})
        EXPECT_EQ(box->Text(), "") << box->Name();
    f.Command4.UserClick();
    EXPECT_EQ(LastPrompt(),
              "Enter negative values for below the face and positive values for above the face.");
    f.Command3.UserClick();
    EXPECT_TRUE(TheForm<frmFaceToBallHelp>().Visible());
}

}  // namespace
