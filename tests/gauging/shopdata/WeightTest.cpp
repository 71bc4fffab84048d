/*
 * Drives the weight form headlessly with user-level picks, clicks and typing, then compares its
 * answer box with strings built by Answer, so each check covers both the arithmetic and the exact
 * text layout. Calculate fills every input in a fixed order, presses Command1 and returns the same
 * form, so a test can inspect it or build on its state. Table-driven tests loop over rows under
 * SCOPED_TRACE, and the prompts recorded in boxes show whether a message box was raised. The last
 * test calls the shape weight functions directly, without a form.
 */
#include <string>
#include <vector>

#include "common/Messages.h"
#include "common/WindowOps.h"
#include "gauging/shopdata/MaterialWeight.h"
#include "gauging/shopdata/frmWeight.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Compared by equality with the recorded prompts, so it must match the form's message character
// for character.
const std::string kFieldsEmpty = "Error, One or more data fields are empty.";

// One full set of form inputs; each text field is typed exactly as given, so an empty string
// leaves that box empty and blanks or junk are typed as they stand.
struct Batch {
    // An index into the stock-type list, one of the kRoundStock-style constants, handed straight
    // to UserPick.
    int shape;
    // True clicks optSteel and false clicks Option2, the other material, which the case
    // descriptions call aluminium.
    bool steel;
    const char* size;
    const char* height;
    const char* thruHole;
    const char* length;
    const char* quantity;
    const char* cost;
};

class frmWeightTest : public HeadlessTest {
  protected:
    // The shape is picked before any typing because a pick changes captions and which boxes are
    // visible. Every box, the hidden height box included, is typed on each call, so one row's
    // values do not carry into the next through the inputs.
    frmWeight& Calculate(const Batch& b) {
        auto& f = TheForm<frmWeight>();
        f.popStockType.UserPick(b.shape);
        (b.steel ? f.optSteel : f.Option2).UserClick();
        f.txtDiaW.UserType(b.size);
        f.txtHeightW.UserType(b.height);
        f.txtThruW.UserType(b.thruHole);
        f.txtLengthW.UserType(b.length);
        f.txtQtyW.UserType(b.quantity);
        f.txtCost.UserType(b.cost);
        f.Command1.UserClick();
        return f;
    }
};

// Joins six lines with CR LF. The weight and length arguments must carry their own sign place, a
// blank as in " 2.67" or a minus as in "-8.02", while the cost arguments follow the dollar sign
// without one, as ".00".
std::string Answer(const char* lbs, const char* kg, const char* feet, const char* meters, const char* cost,
                   const char* perPiece) {
    return std::string("Solid Weight[lbs]= ") + lbs + "\r\nSolid Weight[kg]= " + kg +
           "\r\nLength[feet] = " + feet + "\r\nLength[meters]= " + meters + "\r\nCost= $" + cost +
           "\r\nCost per Piece= $" + perPiece;
}

// A 1 inch round steel bar 12 long weighs 2.67 lbs; 12 inches is one foot, so the length lines
// read " 1" and " .3048", and the default cost of 0 prints as ".00".
TEST_F(frmWeightTest, LoadsWithRoundSteelOnePieceAndNoHole) {
    auto& f = TheForm<frmWeight>();
    EXPECT_EQ(f.popStockType.Text(), "Round Stock");
    EXPECT_EQ(f.Field1667.Caption(), "Diameter");
    EXPECT_FALSE(f.txtHeightW.Visible());
    EXPECT_TRUE(f.optSteel.Value());
    EXPECT_EQ(f.txtThruW.Text(), "0");
    EXPECT_EQ(f.txtQtyW.Text(), "1");
    EXPECT_EQ(f.txtCost.Text(), "0");
    // Only diameter and length are typed; thru hole, quantity and cost come from the load defaults
    // checked above.
    f.txtDiaW.UserType("1");
    f.txtLengthW.UserType("12");
    f.Command1.UserClick();
    EXPECT_EQ(f.txtWeightAns.Text(), Answer(" 2.67", " 1.211", " 1", " .3048", ".00", ".00"));
}

struct Case {
    const char* why;
    Batch batch;
    std::string answer;
};

const Case kBatches[] = {
    {"the hole's weight, rounded on its own, comes off each bar before the quantity",
     {kRoundStock, true, "2", "", "1", "12", "2", "1.5"},
     Answer(" 16.04", " 7.276", " 2", " .6096", "24.06", "12.03")},
    {"flat stock: width times height; 5.672 lbs enters the sums as 5.67",
     {kFlatStock, true, "2", "1", "0", "10", "1", "0"},
     Answer(" 5.67", " 2.572", " .8333", " .254", ".00", ".00")},
    {"a cost of 12.495 is written half away from zero",
     {kHexagonStock, false, "1", "", "0", "12", "1", "12.25"},
     Answer(" 1.02", " .463", " 1", " .3048", "12.50", "12.50")},
    {"octagon, several pieces",
     {kOctagonStock, true, "2", "", "0", "6", "3", "2"},
     Answer(" 16.92", " 7.675", " 1.5", " .4572", "33.84", "11.28")},
    {"square aluminium less an aluminium hole",
     {kSquareStock, false, "1.5", "", ".5", "24", "1", "0"},
     Answer(" 4.85", " 2.2", " 2", " .6096", ".00", ".00")},
    {"round aluminium uses the aluminium factor for the hole too",
     {kRoundStock, false, "2", "", "1", "12", "1", "1"},
     Answer(" 2.78", " 1.261", " 1", " .3048", "2.78", "2.78")},
    {"a hole wider than the bar leaves a negative weight, written as it comes",
     {kRoundStock, true, "1", "", "2", "12", "1", "1"},
     Answer("-8.02", "-3.638", " 1", " .3048", "-8.02", "-8.02")},
    {"a shape other than flat stock ignores the height box",
     {kRoundStock, true, "1", "junk", "0", "12", "1", "0"},
     Answer(" 2.67", " 1.211", " 1", " .3048", ".00", ".00")},
};

// Checked once after the loop: boxes is not cleared between rows, so any prompt from any row fails
// the test.
TEST_F(frmWeightTest, WeighsAndPricesEachShape) {
    for (const Case& c : kBatches) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(c.batch).txtWeightAns.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// "-1" and "abc" give the same answer as "0", so a negative or non-numeric hole counts as no hole
// instead of being refused.
TEST_F(frmWeightTest, AThruHoleOfZeroOrLessOrNoNumberTakesNothingOff) {
    for (const char* hole : {"0", "-1", "abc"}) {
        SCOPED_TRACE(hole);
        EXPECT_EQ(Calculate({kRoundStock, true, "1", "", hole, "12", "1", "0"}).txtWeightAns.Text(),
                  Answer(" 2.67", " 1.211", " 1", " .3048", ".00", ".00"));
    }
}

TEST_F(frmWeightTest, RefusesAnEmptyRequiredBoxAndKeepsTheAnswer) {
    const struct {
        const char* why;
        Batch batch;
    } kEmpty[] = {
        {"no length", {kRoundStock, true, "1", "", "0", "", "1", "0"}},
        {"no size", {kSquareStock, true, "", "", "0", "12", "1", "0"}},
        {"no thru hole, as after Clear All", {kHexagonStock, true, "1", "", "", "12", "1", "0"}},
        {"flat stock without its height", {kFlatStock, true, "1", "", "0", "12", "1", "0"}},
    };
    // Leaves a known good answer that each refused row must leave untouched.
    Calculate({kRoundStock, true, "1", "", "0", "12", "1", "0"});
    for (const auto& c : kEmpty) {
        SCOPED_TRACE(c.why);
        // This Calculate does not clear prompts itself, so each row clears them to expect exactly
        // one message.
        boxes.ClearShown();
        EXPECT_EQ(Calculate(c.batch).txtWeightAns.Text(),
                  Answer(" 2.67", " 1.211", " 1", " .3048", ".00", ".00"));
        EXPECT_EQ(Prompts(), std::vector<std::string>{kFieldsEmpty});
    }
}

// A single space gets past the empty-box check but reads as zero, so flat stock of zero height
// weighs " 0" in both units.
TEST_F(frmWeightTest, ABlankIsAFilledBoxThatReadsAsZero) {
    EXPECT_EQ(Calculate({kFlatStock, true, "2", " ", "0", "12", "1", "0"}).txtWeightAns.Text(),
              Answer(" 0", " 0", " 1", " .3048", ".00", ".00"));
}

TEST_F(frmWeightTest, AQuantityOfZeroHasNoCostPerPiece) {
    auto& f = TheForm<frmWeight>();
    // Clear All empties the quantity, which is not among the required boxes and reads as zero; it
    // also empties the thru hole, which is required and is therefore typed back as "0".
    f.Command2.UserClick();
    f.txtDiaW.UserType("1");
    f.txtThruW.UserType("0");
    f.txtLengthW.UserType("12");
    std::string shownWhileAsking;
    // Records the answer box at the moment the message box appears, which shows the answer is
    // emptied before the prompt rather than after it.
    boxes.OnShown([&](const forms::ShownBox&) { shownWhileAsking = f.txtWeightAns.Text(); });
    f.Command1.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSolutionMessage});
    EXPECT_EQ(shownWhileAsking, "");
    EXPECT_EQ(f.txtWeightAns.Text(), "");
}

TEST_F(frmWeightTest, ASizeBeyondTheRangeOfADoubleIsNoAnswer) {
    // The text parses, but a later step goes beyond the range of a double; the answer ends empty
    // and the last prompt is the no-solution message.
    EXPECT_EQ(Calculate({kRoundStock, true, "1E200", "", "0", "12", "1", "0"}).txtWeightAns.Text(), "");
    EXPECT_EQ(LastPrompt(), kNoSolutionMessage);
}

// The earlier answer goes: it would stand beside a shape that has none.
TEST_F(frmWeightTest, ATypedShapeNamingNoEntryIsRefused) {
    auto& f = Calculate({kRoundStock, true, "1", "", "0", "12", "1", "0"});
    // Typing into the list box instead of picking leaves text that matches no entry; "Round" is
    // only the start of "Round Stock".
    f.popStockType.UserType("Round");
    f.Command1.UserClick();
    EXPECT_EQ(LastPrompt(), "Error, Please choose an entry from the list.");
    EXPECT_EQ(f.txtWeightAns.Text(), "");
}

TEST_F(frmWeightTest, TheShapeNamesTheSizeAndShowsTheHeightOnlyForFlatStock) {
    const struct {
        int shape;
        const char* sizeCaption;
        bool height;
    } kShapes[] = {{kRoundStock, "Diameter", false},
                   {kFlatStock, "Width", true},
                   {kSquareStock, "Square Size", false},
                   {kHexagonStock, "Hex Size", false},
                   {kOctagonStock, "Oct Size", false}};
    auto& f = TheForm<frmWeight>();
    // Typed once; each pick must keep it, so changing shape relabels the size box without clearing
    // it.
    f.txtDiaW.UserType("3");
    for (const auto& s : kShapes) {
        SCOPED_TRACE(s.sizeCaption);
        f.popStockType.UserPick(s.shape);
        EXPECT_EQ(f.Field1667.Caption(), s.sizeCaption);
        EXPECT_EQ(f.txtHeightW.Visible(), s.height);
        EXPECT_EQ(f.Label1651.Visible(), s.height);
        EXPECT_EQ(f.txtDiaW.Text(), "3");
    }
}

TEST_F(frmWeightTest, ClearAllKeepsTheCostShapeAndMaterial) {
    // Flat aluminium with cost 3 sets every option and box away from its load default before Clear
    // All runs.
    auto& f = Calculate({kFlatStock, false, "2", "1", "0", "10", "1", "3"});
    f.Command2.UserClick();
    // Clear All empties all six boxes, the answer included, yet cost, shape and material survive.
    for (const forms::TextBox* box :
         {&f.txtDiaW, &f.txtHeightW, &f.txtThruW, &f.txtLengthW, &f.txtQtyW, &f.txtWeightAns})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(f.txtCost.Text(), "3");
    EXPECT_EQ(f.popStockType.ListIndex(), kFlatStock);
    EXPECT_TRUE(f.Option2.Value());
}

// Each function returns the weight already written to two places with a blank sign place, and a
// value under one has no leading zero, as in " .97".
TEST(BarWeight, RoundsEachShapeToTwoPlaces) {
    const double size = 1, width = 2, height = 1, length = 12;
    const bool steel = true, aluminium = false;
    EXPECT_EQ(BarWeightRound(size, length, steel), " 2.67");
    EXPECT_EQ(BarWeightSquare(size, length, aluminium), " 1.18");
    EXPECT_EQ(BarWeightFlat(width, height, length, steel), " 6.81");
    EXPECT_EQ(BarWeightHex(size, length, steel), " 2.95");
    EXPECT_EQ(BarWeightOctagon(size, length, aluminium), " .97");
}

}  // namespace
