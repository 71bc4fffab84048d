/*
 * Tests three point forms without a screen: distance between two points, their midpoint, and the
 * crossing of two lines each given by two points. Helpers type every box, click calculate and
 * return the answer text. Answers are rounded to the decimal-place setting, with two blanks after
 * "=" unless the value is negative. Box checks leave the previous answer in place. Refusals found
 * while calculating empty the answer box before the message shows, which the tests confirm by
 * recording the box text whenever a message appears.
 */
#include <string>
#include <vector>

#include "common/Settings.h"
#include "forms/Runtime.h"
#include "geometry/points/frmDistTwoPoints.h"
#include "geometry/points/frmDistancetwoPointsView.h"
#include "geometry/points/frmIntersect.h"
#include "geometry/points/frmMidTwoPoints.h"
#include "geometry/points/frmMiddleView.h"
#include "tests/support/HeadlessTest.h"

using forms::TheForm;

namespace {

// Only text boxes are checked, and each failure message carries the name of the box that still
// holds text.
void ExpectEveryTextBoxEmpty(const forms::Form& form) {
    for (const forms::Control* control : form.Controls()) {
        if (const auto* box = dynamic_cast<const forms::TextBox*>(control)) {
            EXPECT_EQ(box->Text(), "") << box->Name();
        }
    }
}

class PointsAndLinesTest : public HeadlessTest {
  protected:
    std::string Distance(const char* x1, const char* y1, const char* x2, const char* y2) {
        auto& f = TheForm<frmDistTwoPoints>();
        f.X1Box.UserType(x1);
        f.Y1Box.UserType(y1);
        f.X2Box.UserType(x2);
        f.Y2Box.UserType(y2);
        f.Command1.UserClick();
        return f.AnswerBox.Text();
    }

    std::string Middle(const char* x1, const char* y1, const char* x2, const char* y2) {
        auto& f = TheForm<frmMidTwoPoints>();
        f.X1Box.UserType(x1);
        f.Y1Box.UserType(y1);
        f.X2Box.UserType(x2);
        f.Y2Box.UserType(y2);
        f.Command1.UserClick();
        return f.AnswerBox.Text();
    }

    // Points in the order X1 Y1 X2 Y2 X3 Y3 X4 Y4: line 1 through points 1 and 2, line 2 through 3 and 4.
    std::string Intersection(const std::vector<std::string>& points) {
        auto& f = TheForm<frmIntersect>();
        forms::TextBox* inputs[] = {&f.txtX1, &f.txtY1, &f.txtX2, &f.txtY2,
                                    &f.txtX3, &f.txtY3, &f.txtX4, &f.txtY4};
        // Eight entries are read in this order; points is indexed without a size check.
        for (int i = 0; i < 8; ++i) inputs[i]->UserType(points[i]);
        f.Command1.UserClick();
        return f.txtIntAns.Text();
    }

    // An answer stands in the box first: the refusal empties it before its message shows.
    void ExpectIntersectionRefused(const std::vector<std::string>& points, const std::string& message) {
        RecordAnswerWhileShown(TheForm<frmIntersect>().txtIntAns);
        // Clearing earlier messages and captures makes Prompts and answersWhileShown reflect only
        // the refused click.
        boxes.ClearShown();
        answersWhileShown.clear();
        Intersection({"0", "0", "4", "4", "0", "4", "4", "0"});
        EXPECT_EQ(Intersection(points), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{message});
        EXPECT_EQ(answersWhileShown, std::vector<std::string>{""});
    }
};

struct TwoPointCase {
    const char* why;
    const char* x1;
    const char* y1;
    const char* x2;
    const char* y2;
    const char* answer;
};

TEST_F(PointsAndLinesTest, DistanceIsRoundedToTheDecimalPlaces) {
    // √(3.00003² + 4.00004²) = 5.00005 lies halfway between 5.0000 and 5.0001 at four decimals and
    // is written 5. A box holding only "." or "-" reads as 0, so that case becomes the 3-4-5
    // triangle.
    const TwoPointCase kCases[] = {
        {"a 3-4-5 triangle", "0", "0", "3", "4", "Distance=  5"},
        {"the diagonal of a unit square", "0", "0", "1", "1", "Distance=  1.4142"},
        {"two equal points", "2.5", "-1", "2.5", "-1", "Distance=  0"},
        {"X and Y of both points are told apart", "1", "2", "4", "6", "Distance=  5"},
        {"a box holding only . or - reads as 0", ".", "-", "3", "4", "Distance=  5"},
        {"3.00003 by 4.00004 is 5.00005, a half that goes to the even 5", "0", "0", "3.00003", "4.00004",
         "Distance=  5"},
        {"below one unit", "0", "0", ".3", ".4", "Distance=  .5"},
    };
    for (const TwoPointCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Distance(c.x1, c.y1, c.x2, c.y2), c.answer);
    }
    // An offset near 1E+200 squares beyond the double range; the distance itself does not.
    const std::string huge = "1" + std::string(200, '0');
    EXPECT_EQ(Distance("0", "0", huge.c_str(), "0"), "Distance=  1E+200");
    // With two decimal places √2 is written 1.41; the setting stays changed for the rest of this
    // test.
    gDecPlace = 2;
    EXPECT_EQ(Distance("0", "0", "1", "1"), "Distance=  1.41");
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PointsAndLinesTest, MiddleIsRoundedToTheDecimalPlaces) {
    // In the negative-zero case the Y middle is −.00001, which rounds to zero at four decimals and
    // is written with no sign.
    const TwoPointCase kCases[] = {
        {"positive values follow two blanks", "1", "2", "4", "6", "X middle=  2.5\r\nY middle=  4"},
        {"negative values follow one blank", "-1", "-3", "0", "0", "X middle= -.5\r\nY middle= -1.5"},
        {"X and Y of both points are told apart", "0", "10", "2", "20", "X middle=  1\r\nY middle=  15"},
        {"negative zero is written as zero", "-0", "-.00002", "-0", "0", "X middle=  0\r\nY middle=  0"},
    };
    for (const TwoPointCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Middle(c.x1, c.y1, c.x2, c.y2), c.answer);
    }
}

struct RefusalCase {
    const char* why;
    const char* typed;
    const char* message;
};

// Each check leaves the answer of the last calculation in place.
TEST_F(PointsAndLinesTest, DistanceAndMiddleRefuseEmptyOrInvalidBoxes) {
    // The same text goes into one box of each form; both forms show the same message and keep
    // their last good answer.
    const RefusalCase kCases[] = {
        {"an empty box", "", "Error, Please fill all four data fields."},
        {"a comma as the decimal point", "1,5", "Error, Invalid data in one or more data fields."},
        {"letters", "abc", "Error, Invalid data in one or more data fields."},
        {"an exponent", "1E3", "Error, Invalid data in one or more data fields."},
        {"a sign after the first place", "1-", "Error, Invalid data in one or more data fields."},
    };
    for (const RefusalCase& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        EXPECT_EQ(Distance("0", "0", "3", "4"), "Distance=  5");
        EXPECT_EQ(Distance("0", "0", c.typed, "4"), "Distance=  5");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        boxes.ClearShown();
        EXPECT_EQ(Middle("1", "2", "4", "6"), "X middle=  2.5\r\nY middle=  4");
        EXPECT_EQ(Middle("1", c.typed, "4", "6"), "X middle=  2.5\r\nY middle=  4");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    }
    // Title and flags are checked only on the last message box shown.
    EXPECT_EQ(boxes.Shown().back().title, "Program Message");
    EXPECT_EQ(boxes.Shown().back().flags, 48);
}

TEST_F(PointsAndLinesTest, EmptyBoxIsReportedBeforeInvalidData) {
    // No earlier calculation filled the answer box in this test, so it stays empty; the empty box
    // is reported even though X1 holds letters.
    EXPECT_EQ(Distance("abc", "0", "", "4"), "");
    EXPECT_EQ(LastPrompt(), "Error, Please fill all four data fields.");
}

// Refused after "Calculating...": the answer box is emptied before the message shows.
TEST_F(PointsAndLinesTest, DistanceAndMiddleBeyondTheRangeOfNumbersAreRefused) {
    // The run from −1E+308 to 1E+308 overflows the distance, and two X values of 1E+308 make the
    // midpoint refused as well. Both answer boxes are recorded, so two empty captures are
    // expected.
    const std::string huge = "1" + std::string(308, '0');
    EXPECT_EQ(Distance("0", "0", "3", "4"), "Distance=  5");
    RecordAnswerWhileShown(TheForm<frmDistTwoPoints>().AnswerBox);
    EXPECT_EQ(Distance(("-" + huge).c_str(), "0", huge.c_str(), "0"), "");
    EXPECT_EQ(Middle("1", "2", "4", "6"), "X middle=  2.5\r\nY middle=  4");
    RecordAnswerWhileShown(TheForm<frmMidTwoPoints>().AnswerBox);
    EXPECT_EQ(Middle(huge.c_str(), "0", huge.c_str(), "0"), "");
    EXPECT_EQ(Prompts(), std::vector<std::string>(2, "Error, No solution for the values entered."));
    EXPECT_EQ(answersWhileShown, std::vector<std::string>(2, ""));
}

struct IntersectionCase {
    const char* why;
    std::vector<std::string> points;  // X1 Y1 X2 Y2 X3 Y3 X4 Y4
    const char* answer;
};

TEST_F(PointsAndLinesTest, IntersectionOfTwoLines) {
    const IntersectionCase kCases[] = {
        {"the diagonals of a square",
         {"0", "0", "4", "4", "0", "4", "4", "0"},
         "Intersection X=  2\r\nIntersection Y=  2"},
        {"X and Y of all four points are told apart",
         {"0", "1", "2", "5", "0", "4", "3", "1"},
         "Intersection X=  1\r\nIntersection Y=  3"},
        {"line 1 horizontal",
         {"0", "5", "10", "5", "0", "0", "10", "10"},
         "Intersection X=  5\r\nIntersection Y=  5"},
        {"line 2 horizontal: Y is its own",
         {"0", "0", "10", "10", "0", "5", "10", "5"},
         "Intersection X=  5\r\nIntersection Y=  5"},
        {"a negative crossing",
         {"0", "0", "1", "1", "0", "-3", "1", "-5"},
         "Intersection X= -1\r\nIntersection Y= -1"},
        {"rounded to the decimal places",
         {"0", "0", "3", "1", "0", "1", "1", "0"},
         "Intersection X=  .75\r\nIntersection Y=  .25"},
        {"a third of a unit",
         {"0", "0", "1", "2", "0", "1", "1", "0"},
         "Intersection X=  .3333\r\nIntersection Y=  .6667"},
        {"line 1 from X -1E+307 to 1E+307: its run stays in range",
         {"-1" + std::string(307, '0'), "0", "1" + std::string(307, '0'), "1", "0", "1", "1", "0"},
         "Intersection X=  .5\r\nIntersection Y=  .5"},
    };
    for (const IntersectionCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Intersection(c.points), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// Refused after "Calculating...": the answer box is emptied before the message shows.
TEST_F(PointsAndLinesTest, IntersectionRefusesLinesWithoutOneCrossing) {
    // Vertical lines are refused with the same invalid-input message as parallel or identical
    // ones, even though a vertical line can cross the other.
    const IntersectionCase kCases[] = {
        {"line 1 vertical", {"2", "0", "2", "5", "0", "0", "4", "4"}, ""},
        {"line 2 vertical", {"0", "0", "4", "4", "2", "0", "2", "5"}, ""},
        {"both lines horizontal", {"0", "1", "4", "1", "0", "3", "4", "3"}, ""},
        {"parallel lines", {"0", "0", "2", "1", "0", "1", "2", "2"}, ""},
        {"parallel lines whose slopes differ in the last digit",
         {"0", "0", ".1", ".3", "1", "1", "1.3", "1.9"},
         ""},
        {"the same line twice", {"0", "0", "1", "1", "2", "2", "3", "3"}, ""},
    };
    for (const IntersectionCase& c : kCases) {
        SCOPED_TRACE(c.why);
        ExpectIntersectionRefused(c.points, "Error, Invalid Input.");
    }
}

// A run, a rise, a slope or a divisor that leaves the range of a double would turn into 0 and pass.
TEST_F(PointsAndLinesTest, IntersectionBeyondTheRangeOfNumbersIsNoSolution) {
    // The run from −1E+308 to 1E+308 is 2E+308, beyond the largest double.
    const std::string huge = "1" + std::string(308, '0');
    const IntersectionCase kCases[] = {
        {"X2 - X1 overflows: the slope 1 / infinity would be 0",
         {"-" + huge, "0", huge, "1", "0", "1", "1", "0"},
         ""},
        {"the slopes' difference overflows", {"0", "0", "1", "-" + huge, "0", "5", "1", huge}, ""},
        {"both runs overflow: the lines would pass for parallel",
         {"-" + huge, "0", huge, "1", "-" + huge, "5", huge, "1"},
         ""},
    };
    for (const IntersectionCase& c : kCases) {
        SCOPED_TRACE(c.why);
        ExpectIntersectionRefused(c.points, "Error, No solution for the values entered.");
    }
}

TEST_F(PointsAndLinesTest, IntersectionChecksItsBoxesFirst) {
    // This form words its messages differently from the distance and midpoint forms, but likewise
    // keeps its last answer when a box check fails.
    const RefusalCase kCases[] = {
        {"an empty box", "", "Error, Please fill all eight data fields."},
        {"a comma as the decimal point", "1,5", "Error, One or more data fields contain invalid data."},
        {"letters", "abc", "Error, One or more data fields contain invalid data."},
    };
    const char* square = "Intersection X=  2\r\nIntersection Y=  2";
    for (const RefusalCase& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        EXPECT_EQ(Intersection({"0", "0", "4", "4", "0", "4", "4", "0"}), square);
        EXPECT_EQ(Intersection({"0", "0", "4", "4", "0", "4", "4", c.typed}), square);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    }
}

// Each form's Command2 empties every text box, inputs and answer alike.
TEST_F(PointsAndLinesTest, ClearAllEmptiesEveryBox) {
    Distance("0", "0", "3", "4");
    auto& distance = TheForm<frmDistTwoPoints>();
    distance.Command2.UserClick();
    ExpectEveryTextBoxEmpty(distance);
    Middle("1", "2", "4", "6");
    auto& middle = TheForm<frmMidTwoPoints>();
    middle.Command2.UserClick();
    ExpectEveryTextBoxEmpty(middle);
    Intersection({"0", "0", "4", "4", "0", "4", "4", "0"});
    auto& crossing = TheForm<frmIntersect>();
    crossing.Command2.UserClick();
    ExpectEveryTextBoxEmpty(crossing);
}

// Each Command3 opens its form's diagram view with the named picture; the midpoint view's caption
// is empty.
TEST_F(PointsAndLinesTest, ImageButtonsShowTheirDiagrams) {
    TheForm<frmDistTwoPoints>().Command3.UserClick();
    EXPECT_TRUE(TheForm<frmDistancetwoPointsView>().Visible());
    EXPECT_EQ(TheForm<frmDistancetwoPointsView>().Image1.Picture(), "pts_distance.svg");
    TheForm<frmMidTwoPoints>().Command3.UserClick();
    EXPECT_TRUE(TheForm<frmMiddleView>().Visible());
    EXPECT_EQ(TheForm<frmMiddleView>().Image1.Picture(), "pts_middle.svg");
    EXPECT_EQ(TheForm<frmMiddleView>().Caption(), "");
}

}  // namespace
