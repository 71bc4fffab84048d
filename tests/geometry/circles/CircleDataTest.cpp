/*
 * Tests the circle data window. pupList chooses the measure to find, exactly one of txtInput2
 * (upper) or txtInput (lower) holds the given value, and Command1 writes the answer to lblAns2 or
 * shows a prompt. Calculate drives that sequence. Case tables cover every target from either box
 * and the refusals. Further tests cover caption changes, an empty selection and Clear All.
 */
#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "geometry/circles/CircleData.h"
#include "geometry/circles/frmCircleData.h"
#include "tests/support/HeadlessTest.h"

namespace {

class frmCircleDataTest : public HeadlessTest {
  protected:
    // Both boxes are typed, even with "", so only this case's value remains filled. The target is
    // picked before the typing.
    frmCircleData& Calculate(int target, const char* upper, const char* lower) {
        auto& f = TheForm<frmCircleData>();
        f.pupList.UserPick(target);
        f.txtInput2.UserType(upper);
        f.txtInput.UserType(lower);
        f.Command1.UserClick();
        return f;
    }
};

struct Case {
    const char* why;
    int target;
    const char* upper;  // area, or radius for circumference and area
    const char* lower;  // circumference, or diameter for circumference and area
    const char* answer;
};

// Worked factors: an area of 1 gives √1 · 1.128 / 2 = .564 for the radius. An area of .7854 gives
// √.7854 · 1.128 = .88623 · 1.128 = .99967 for the diameter, shown as .9997 rather than 1 because
// 1.128 is rounded.
const Case kCases[] = {
    {"radius from circumference by 6.2832", kCircleRadius, "", "6.2832", "Radius=  1"},
    {"radius from area by 1.128 / 2", kCircleRadius, "1", "", "Radius=  .564"},
    {"diameter from circumference by 3.1416", kCircleDiameter, "", "3.1416", "Diameter=  1"},
    {"diameter from area: 1.128 is a rounded factor", kCircleDiameter, ".7854", "", "Diameter=  .9997"},
    {"circumference from diameter", kCircleCircumference, "", "2", "Circumference=  6.2832"},
    {"circumference from radius", kCircleCircumference, "1.5", "", "Circumference=  9.4248"},
    {"area from diameter by 0.7854", kCircleArea, "", "2", "Area=  3.1416"},
    {"area from radius", kCircleArea, "1", "", "Area=  3.1416"},
    {"a text without a number reads as 0", kCircleArea, "", "abc", "Area=  0"},
    {"a negative diameter is computed too", kCircleCircumference, "", "-1", "Circumference= -3.1416"},
};

// Each case must give its exact answer line and no prompt.
TEST_F(frmCircleDataTest, FindsEachMeasureFromEitherBox) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.target, c.upper, c.lower).lblAns2.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

struct RefusedCase {
    const char* why;
    int target;
    const char* upper;
    const char* lower;
    const char* message;
    // The label after the refusal. Field-count errors keep the "Radius=  1" left by the setup
    // calculation, while no-solution errors empty it.
    const char* answerAfter;
};

const RefusedCase kRefused[] = {
    {"both empty", kCircleRadius, "", "", "Error, You must fill one data field.", "Radius=  1"},
    {"both filled", kCircleRadius, "1", "2", "Error, Please fill only one data field.", "Radius=  1"},
    {"a blank fills a box", kCircleArea, " ", "2", "Error, Please fill only one data field.", "Radius=  1"},
    {"a negative area has no radius", kCircleRadius, "-1", "", "Error, No solution for the values entered.",
     ""},
    {"a negative area has no diameter", kCircleDiameter, "-4", "",
     "Error, No solution for the values entered.", ""},
    {"an area too large for the arithmetic", kCircleArea, "1e200", "",
     "Error, No solution for the values entered.", ""},
};

TEST_F(frmCircleDataTest, RefusesWithAMessage) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        // 6.2832 / 6.2832 gives radius 1, so every case starts with "Radius=  1" in the label. A
        // lone blank in the upper box counts as filled, so that case meets the two-field error.
        Calculate(kCircleRadius, "", "6.2832");
        auto& f = Calculate(c.target, c.upper, c.lower);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.lblAns2.Text(), c.answerAfter);
    }
}

// Picking a target swaps the lblCd1 and lblCd2 captions but keeps the typed "7". The list text for
// the area target ends with a space.
TEST_F(frmCircleDataTest, TheTargetNamesTheBoxes) {
    auto& f = TheForm<frmCircleData>();
    EXPECT_EQ(f.pupList.ListIndex(), kCircleRadius);
    const struct {
        int target;
        const char* upper;
        const char* lower;
    } cases[] = {{kCircleArea, "Radius", "Diameter"},
                 {kCircleDiameter, "Area", "Circumference"},
                 {kCircleCircumference, "Radius", "Diameter"},
                 {kCircleRadius, "Area", "Circumference"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        f.txtInput2.UserType("7");
        f.pupList.UserPick(c.target);
        EXPECT_EQ(f.lblCd1.Caption(), c.upper);
        EXPECT_EQ(f.lblCd2.Caption(), c.lower);
        EXPECT_EQ(f.txtInput2.Text(), "7");
    }
    EXPECT_EQ(f.pupList.List(kCircleArea), "Area ");
}

// With list index -1 the click leaves the earlier answer in place. The one-field check still runs:
// typing 1 into the upper box beside 6.2832 draws the two-field prompt.
TEST_F(frmCircleDataTest, WithNoTargetTheAnswerStays) {
    auto& f = Calculate(kCircleRadius, "", "6.2832");
    f.pupList.SetListIndex(-1);
    f.Command1.UserClick();
    EXPECT_EQ(f.lblAns2.Text(), "Radius=  1");
    f.txtInput2.UserType("1");
    f.Command1.UserClick();
    EXPECT_EQ(LastPrompt(), "Error, Please fill only one data field.");
}

// Clear All empties both inputs and the answer but keeps the chosen target.
TEST_F(frmCircleDataTest, ClearAllKeepsTheTarget) {
    auto& f = Calculate(kCircleArea, "1", "");
    f.Command2.UserClick();
    EXPECT_EQ(f.txtInput.Text(), "");
    EXPECT_EQ(f.txtInput2.Text(), "");
    EXPECT_EQ(f.lblAns2.Text(), "");
    EXPECT_EQ(f.pupList.ListIndex(), kCircleArea);
}

}  // namespace
