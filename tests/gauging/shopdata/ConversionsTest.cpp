/*
 * Tests the unit conversion form. A unit type picked in popUnitType fills lstUnitToConv with its
 * conversions, the row picked there chooses the formula, and Calculate writes the labelled result
 * into txtConvAns. The tests cover the default picks, the row count for each type, the factors and
 * answer format, the refusal of text that is not plain digits, overflow, and which picks empty the
 * answer.
 */
#include <string>

#include "common/Messages.h"
#include "common/WindowOps.h"
#include "gauging/shopdata/frmConversions.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Positions in the unit type list, in its order; the tests pick by these indices, so they must
// follow the form's list.
enum UnitType { kLength, kForce, kAngle, kPower, kSpeed, kVolume, kTemperature, kPressure, kArea, kMass };

class frmConversionsTest : public HeadlessTest {
  protected:
    // The form is shown before the picks. Pick order matters: choosing a unit type refills the
    // conversion list and resets it to row 0.
    frmConversions& Convert(int unitType, int conversion, const std::string& value) {
        auto& f = TheForm<frmConversions>();
        ShowForm(f);
        f.popUnitType.UserPick(unitType);
        f.lstUnitToConv.UserPick(conversion);
        f.txtToConvert.UserType(value);
        f.Command1.UserClick();
        return f;
    }
};

TEST_F(frmConversionsTest, LoadsWithLengthAndInchesToCentimetres) {
    auto& f = TheForm<frmConversions>();
    EXPECT_EQ(f.popUnitType.Text(), "Length");
    EXPECT_EQ(f.lstUnitToConv.Text(), "in->cm");
    EXPECT_EQ(f.txtToConvert.Text(), "");
    EXPECT_EQ(f.txtConvAns.Text(), "");
}

// The formula is chosen by position: a row missing from a type would shift every conversion after it.
TEST_F(frmConversionsTest, EveryUnitTypeListsItsConversions) {
    const struct {
        int unitType;
        int count;
        const char* last;
    } kTypes[] = {{kLength, 12, "miles->kilometers"},    {kForce, 6, "newton m->foot lbs"},
                  {kAngle, 12, "grades->radians"},       {kPower, 2, "kilowatt->horsepower"},
                  {kSpeed, 12, "km/hour->mph"},          {kVolume, 16, "hl->hogshead"},
                  {kTemperature, 18, "reaumur->kelvin"}, {kPressure, 16, "MPa->bar"},
                  {kArea, 18, "acres->ft\xB2"},          {kMass, 12, "centigram->grain"}};
    // The same form is reused for all ten types, and each pick refills its list.
    auto& f = TheForm<frmConversions>();
    int total = 0;
    for (const auto& type : kTypes) {
        SCOPED_TRACE(type.last);
        f.popUnitType.UserPick(type.unitType);
        // ASSERT ends the test on a wrong count, so List is never asked for a row past the end.
        ASSERT_EQ(f.lstUnitToConv.ListCount(), type.count);
        EXPECT_EQ(f.lstUnitToConv.List(type.count - 1), type.last);
        EXPECT_EQ(f.lstUnitToConv.ListIndex(), 0);
        total += type.count;
    }
    // 12+6+12+2+12+16+18+16+18+12 = 124 rows over the ten types.
    EXPECT_EQ(total, 124);
}

struct Case {
    const char* why;
    int unitType;
    int conversion;
    const char* value;
    const char* answer;
};

// The label is the text after the first '>' of the conversion, followed by "=", a blank, and the
// value with a minus or blank in the sign column, at four places. Fractions such as .9842 lose the
// zero before the point. Worked: mm to inches for 25 is 25 × 0.03937 = 0.98425, shown as .9842.
const Case kConversions[] = {
    {"two blanks before a positive value: the label's and the sign column", kLength, 0, "1", "cm=  2.54"},
    {"25 x 0.03937 is .98425 and rounds half to even", kLength, 5, "25", "in=  .9842"},
    {"0.03937 turns 25.4 mm into a whole inch", kLength, 5, "25.4", "in=  1"},
    {"centimetres to yards divide by 3 first", kLength, 9, "100", "yards=  1.0937"},
    {"the survey foot", kLength, 6, "1000", "meters=  304.8006"},
    {"force in kilograms", kForce, 1, "10", "pounds=  22.0462"},
    {"degrees to radians rounds to 4 places", kAngle, 0, "1", "radians=  .0175"},
    {"half a quadrant", kAngle, 2, ".5", "degrees=  45"},
    {"power", kPower, 0, "10", "kilowatt=  7.457"},
    {"metres to feet per minute", kSpeed, 3, "100", "ft/min=  328.084"},
    {"fluid ounces to millilitres", kVolume, 0, "1", "ml=  29.5735"},
    {"the handbook's litres per gallon", kVolume, 6, "1", "liters=  3.7853"},
    {"the cubed sign of the item labels the answer", kVolume, 5, "1", "in\xB3=  61.0237"},
    {"an empty box converts 0", kTemperature, 0, "", "celsius= -17.7778"},
    {"-40 is the same in both scales; the minus takes the sign column", kTemperature, 1, "-40",
     "fahrenheit= -40"},
    {"absolute zero", kTemperature, 7, "0", "fahrenheit= -459.67"},
    {"reaumur to rankine", kTemperature, 15, "80", "rankine=  671.67"},
    {"bar to psi", kPressure, 1, "1", "lbs/in\xB2=  14.5038"},
    {"N/mm\xB2 to psi", kPressure, 2, "1", "lbs/in\xB2=  145.0377"},
    {"the label is the text after the first >", kPressure, 12, "1", "lbs/in\xB2=  145.0377"},
    {"a label with blanks", kPressure, 13, "1000", "dabar or MPa=  6.8948"},
    {"one square foot is 0 acres at 4 places", kArea, 16, "1", "acres=  0"},
    {"acres to square miles divide by 640", kArea, 14, "640", "mi\xB2=  1"},
    {"square miles to acres", kArea, 15, "1", "acres=  640"},
    {"ounces to grams at the first value where a slipped digit would show", kMass, 4, "3", "grams=  85.0486"},
    {"pounds to ounces", kMass, 9, "2.5", "ounces=  40"},
    {"a lone minus reads as 0", kMass, 9, "-", "ounces=  0"},
    {"a lone point reads as 0", kLength, 0, ".", "cm=  0"},
};

// All rows run on the same shown form; the check after the loop requires that none of them raised
// a message.
TEST_F(frmConversionsTest, ConvertsByTheHandbookFactors) {
    for (const Case& c : kConversions) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Convert(c.unitType, c.conversion, c.value).txtConvAns.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(frmConversionsTest, RefusesAValueThatIsNotPlainDigits) {
    // Each of these is refused and the earlier answer is kept; the last one has 401 digits, past
    // the largest double.
    const std::string kInvalid[] = {"1 2",
                                    "1e3",
                                    "12abc",
                                    "1.2.3",
                                    "2-",
                                    "+5",
                                    "1" + std::string(400, '0')};  // would read as 0: beyond a double
    // Seeds "cm=  2.54" so that each refusal can be seen to keep it.
    auto& f = Convert(kLength, 0, "1");
    for (const std::string& value : kInvalid) {
        SCOPED_TRACE(value);
        boxes.ClearShown();
        f.txtToConvert.UserType(value);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtConvAns.Text(), "cm=  2.54");
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Invalid input"});
    }
}

TEST_F(frmConversionsTest, AResultBeyondTheRangeOfADoubleIsNoAnswer) {
    // 1E306 times the first area factor leaves the double range, so the answer is emptied and the
    // no-solution message is shown.
    const std::string huge = "1" + std::string(306, '0');  // 1E306 square inches
    EXPECT_EQ(Convert(kArea, 0, huge).txtConvAns.Text(), "");
    EXPECT_EQ(LastPrompt(), kNoSolutionMessage);
}

// The unit type typed here matches no entry. The value is checked first, so "x" is refused as
// invalid input; only a valid value brings the unit type refusal. Both refusals keep the earlier
// answer.
TEST_F(frmConversionsTest, TypedUnitTypeNamingNoEntryIsRefusedAfterTheValueCheck) {
    auto& f = Convert(kLength, 0, "1");
    f.popUnitType.UserType("Lengths");
    f.txtToConvert.UserType("x");
    f.Command1.UserClick();
    f.txtToConvert.UserType("2");
    f.Command1.UserClick();
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Error, Invalid input", "Error, Please select unit type."}));
    EXPECT_EQ(f.txtConvAns.Text(), "cm=  2.54");
}

TEST_F(frmConversionsTest, PickingAUnitTypeEmptiesTheAnswerButPickingAConversionDoesNot) {
    auto& f = Convert(kLength, 4, "1");
    // Row 5 is picked while row 4's answer is shown, and that answer stays until Calculate.
    f.lstUnitToConv.UserPick(5);
    EXPECT_EQ(f.txtConvAns.Text(), "mm=  25.4");
    // A new type empties the answer and resets the conversion to row 0 but keeps the typed value.
    f.popUnitType.UserPick(kMass);
    EXPECT_EQ(f.txtConvAns.Text(), "");
    EXPECT_EQ(f.lstUnitToConv.Text(), "pounds->kilograms");
    EXPECT_EQ(f.txtToConvert.Text(), "1");
}

TEST_F(frmConversionsTest, ReopenedAfterClosingItLoadsAfresh) {
    auto& f = Convert(kMass, 4, "3");
    // Unloading drops the form's state, so TheForm loads a new one with the defaults.
    UnloadForm(f);
    auto& again = TheForm<frmConversions>();
    EXPECT_EQ(again.popUnitType.Text(), "Length");
    EXPECT_EQ(again.lstUnitToConv.Text(), "in->cm");
    EXPECT_EQ(again.txtToConvert.Text(), "");
}

}  // namespace
