/*
 * Covers three small inspection calculators: sine plate, pin in a diamond and true position. Each
 * fixture's Calculate types the inputs, clears recorded prompts, presses Command1 and returns the
 * form. Rows run one after another on one form instance under SCOPED_TRACE. Refusal tables first
 * compute a valid answer, so each test can tell whether a refusal keeps that answer or empties it.
 * The true-position cases set the global gDecPlace from Settings.h, which controls how the written
 * answer is rounded.
 */
#include <string>
#include <vector>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/tapers/frmPinInaDiamond.h"
#include "gauging/tapers/frmPinView.h"
#include "gauging/tapers/frmSinePlate.h"
#include "gauging/tapers/frmSinePlateView.h"
#include "gauging/tapers/frmTruePos.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Each message is compared by equality with recorded prompts, so it must match the form's text
// exactly.
const std::string kFillBothFields = "Error, Please fill both data fields with values greater than zero.";
const std::string kHeightTooLarge = "Error, Sine Bar equal or shorter than Height.";
const std::string kNoSolution = "Error, No solution for the values entered.";

// angleGiven true clicks optAngle, so the value box holds an angle and the answer is a gage block
// height; false clicks optHeight for the reverse.
struct SineEntry {
    bool angleGiven;
    const char* length;
    const char* value;  // the angle, or the gage block height
    bool dms = false;
};

class frmSinePlateTest : public HeadlessTest {
  protected:
    frmSinePlate& Calculate(const SineEntry& e) {
        auto& f = TheForm<frmSinePlate>();
        (e.angleGiven ? f.optAngle : f.optHeight).UserClick();
        f.chkDMSsine.SetValue(e.dms ? 1 : 0);
        f.SinePlateLength.UserType(e.length);
        f.AngleIncline.UserType(e.value);
        boxes.ClearShown();
        f.Command1.UserClick();
        return f;
    }
};

struct SineCase {
    const char* why;
    SineEntry entry;
    const char* answer;
};

// A 5 sine bar at 30 degrees needs 5 × sin 30 = 2.5. Read as dd.mmss, 29.3 is 29.5 degrees and
// gives 2.4621, while as decimal degrees it gives 2.4469. A height of 1 gives asin(1 / 5) =
// 11.536959 degrees, written in DMS as 11° 32' 13".
const SineCase kSineCases[] = {
    {"height for an angle", {true, "5", "30"}, "Gage Block Height=  2.5"},
    {"29.3 in dd.mmss is 29 degrees 30 minutes", {true, "5", "29.3", true}, "Gage Block Height=  2.4621"},
    {"the same text in decimal degrees", {true, "5", "29.3"}, "Gage Block Height=  2.4469"},
    {"angle for a height, decimal line first",
     {false, "5", "1"},
     "Incline of Angle DD=  11.536959\r\nIncline of Angle DMS= 11\xB0  32'  13\""},
    {"a whole 30 degrees keeps the number's leading blank in the DMS line",
     {false, "5", "2.5"},
     "Incline of Angle DD=  30\r\nIncline of Angle DMS=  30\xB0  0'  0\""},
    {"the check box does not touch a height",
     {false, "5", "2.5", true},
     "Incline of Angle DD=  30\r\nIncline of Angle DMS=  30\xB0  0'  0\""},
};

TEST_F(frmSinePlateTest, HeightsAndInclines) {
    for (const SineCase& c : kSineCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.entry).GageBlock.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// answerAfter is what the answer box must read after the refusal: the earlier answer for the
// fill-both message, empty for the height message.
struct SineRefusal {
    const char* why;
    SineEntry entry;
    const std::string& message;
    const char* answerAfter;
};

// A height equal to the length would be a 90 degree incline and is refused along with greater
// ones, and those refusals empty the answer.
const SineRefusal kSineRefusals[] = {
    {"an empty length keeps the answer", {true, "", "30"}, kFillBothFields, "Gage Block Height=  2.5"},
    {"a negative angle keeps the answer", {true, "5", "-30"}, kFillBothFields, "Gage Block Height=  2.5"},
    {"an angle in dd.mmss that converts to zero",
     {true, "5", "0.00001", true},
     kFillBothFields,
     "Gage Block Height=  2.5"},
    {"a height equal to the length empties the answer", {false, "5", "5"}, kHeightTooLarge, ""},
    {"a height above the length empties the answer", {false, "5", "6"}, kHeightTooLarge, ""},
};

TEST_F(frmSinePlateTest, RefusedValues) {
    for (const SineRefusal& c : kSineRefusals) {
        SCOPED_TRACE(c.why);
        Calculate({true, "5", "30"});
        const frmSinePlate& f = Calculate(c.entry);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.GageBlock.Text(), c.answerAfter);
    }
}

TEST_F(frmSinePlateTest, OptionsAndCheckBoxSetTheCaptionAndHint) {
    // txtSPtype names what the value box holds, and the hint shows only while DMS is checked.
    auto& f = TheForm<frmSinePlate>();
    EXPECT_EQ(f.txtSPtype.Caption(), "Angle's Incline");
    EXPECT_EQ(f.txtHelpAng.Caption(), "");
    f.optHeight.UserClick();
    EXPECT_EQ(f.txtSPtype.Caption(), "Gage Block Height");
    f.optAngle.UserClick();
    EXPECT_EQ(f.txtSPtype.Caption(), "Angle's Incline");
    // UserClick toggles the check box, so two clicks bring back the empty hint.
    f.chkDMSsine.UserClick();
    EXPECT_EQ(f.txtHelpAng.Caption(), "enter 22\xB0 3' 22\" as 22.0322");
    f.chkDMSsine.UserClick();
    EXPECT_EQ(f.txtHelpAng.Caption(), "");
}

TEST_F(frmSinePlateTest, ClearAllAndImage) {
    // Height mode with DMS checked, so Clear All has options and a hint to keep.
    auto& f = Calculate({false, "5", "1", true});
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.SinePlateLength, &f.AngleIncline, &f.GageBlock})
        EXPECT_EQ(box->Text(), "");
    // Clear All empties the three boxes but keeps the height option and the DMS hint.
    EXPECT_TRUE(f.optHeight.Value());
    EXPECT_EQ(f.txtHelpAng.Caption(), "enter 22\xB0 3' 22\" as 22.0322");
    f.Command3.UserClick();
    EXPECT_TRUE(TheForm<frmSinePlateView>().Visible());
}

class frmPinInaDiamondTest : public HeadlessTest {
  protected:
    frmPinInaDiamond& Calculate(const char* side1, const char* side2) {
        auto& f = TheForm<frmPinInaDiamond>();
        f.txtDiamond1.UserType(side1);
        f.txtDiamond2.UserType(side2);
        boxes.ClearShown();
        f.Command1.UserClick();
        return f;
    }
};

// For positive sides these agree with d1 × d2 / √(d1² + d2²): 1 / √2 = .7071 and 2 / √5 = .8944.
// Zero is refused while negatives are accepted; one negative side changes nothing and two flip the
// sign.
TEST_F(frmPinInaDiamondTest, PinDiameters) {
    const struct {
        const char* why;
        const char* side1;
        const char* side2;
        const char* answer;
    } cases[] = {
        {"a square diamond", "1", "1", "Gage Pin Diameter=  .7071"},
        {"unequal diagonals", "2", "1", "Gage Pin Diameter=  .8944"},
        {"the diagonals either way round", "1", "2", "Gage Pin Diameter=  .8944"},
        {"one negative side gives the same pin", "-1", "1", "Gage Pin Diameter=  .7071"},
        {"two negative sides give its negative", "-1", "-1", "Gage Pin Diameter= -.7071"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.side1, c.side2).txtDiamondAns.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// Unlike the sine plate, every refusal here empties the answer.
TEST_F(frmPinInaDiamondTest, RefusalsEmptyTheAnswer) {
    const struct {
        const char* why;
        const char* side1;
        const char* side2;
        const std::string& message;
    } cases[] = {
        {"a zero side", "1", "0", kFillBothFields},
        {"an empty side", "1", "", kFillBothFields},
        {"a side without a number", "1", "abc", kFillBothFields},
        // The other side's angle has a sine near the smallest double: its reciprocal overflows and would
        // divide the pin down to 0.
        {"a side so long that a step overflows", "1.7976931348623157e308", "1", kNoSolution},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A valid answer first, so an empty box afterwards shows the refusal took it away.
        Calculate("1", "1");
        EXPECT_EQ(Calculate(c.side1, c.side2).txtDiamondAns.Text(), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    }
}

TEST_F(frmPinInaDiamondTest, ClearAllAndImage) {
    auto& f = Calculate("2", "1");
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtDiamond1, &f.txtDiamond2, &f.txtDiamondAns})
        EXPECT_EQ(box->Text(), "");
    f.Command3.UserClick();
    EXPECT_TRUE(TheForm<frmPinView>().Visible());
}

class frmTruePosTest : public HeadlessTest {
  protected:
    frmTruePos& Calculate(const char* x, const char* y) {
        auto& f = TheForm<frmTruePos>();
        f.txtXpos.UserType(x);
        f.txtYpos.UserType(y);
        boxes.ClearShown();
        f.Command1.UserClick();
        return f;
    }
};

// Four places: 2 × √(.003² + .004²) = 2 × .005 = .01. With zero places, 2 × 1.25 = 2.5 rounds to 2
// and 2 × 1.75 = 3.5 rounds to 4, so halves go to the even neighbour.
TEST_F(frmTruePosTest, TruePositions) {
    const struct {
        const char* why;
        int places;
        const char* x;
        const char* y;
        const char* answer;
    } cases[] = {
        {"a 3-4-5 deviation", 4, ".003", ".004", "True Position=  .01"},
        {"signs do not matter", 4, "-.003", ".004", "True Position=  .01"},
        {"empty boxes read as zero", 4, "", "", "True Position=  0"},
        {"a half rounds down to the even neighbour", 0, "1.25", "", "True Position=  2"},
        {"a half rounds up to the even neighbour", 0, "1.75", "", "True Position=  4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Set before each row so the answer is written with that row's number of places.
        gDecPlace = static_cast<std::int16_t>(c.places);
        EXPECT_EQ(Calculate(c.x, c.y).txtTPosAns.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// The window writes no "Calculating..." first, so only the refusal itself takes the earlier answer away.
TEST_F(frmTruePosTest, AnOverflowIsNoAnswerAndTakesTheEarlierOneAway) {
    Calculate(".003", ".004");
    // 1e200 squared is 1e400, beyond the largest double.
    EXPECT_EQ(Calculate("1e200", "1").txtTPosAns.Text(), "");
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolution});
}

TEST_F(frmTruePosTest, ClearAllEmptiesAllThree) {
    auto& f = Calculate(".003", ".004");
    f.Command2.UserClick();
    // All three boxes are emptied, the answer included.
    for (const forms::TextBox* box : {&f.txtXpos, &f.txtYpos, &f.txtTPosAns}) EXPECT_EQ(box->Text(), "");
}

}  // namespace
