/*
 * Exercises two arc forms through a headless runtime. One finds the centre and radius of the
 * circle through three typed points. The other turns two distances and a radius into the two
 * possible centre-word pairs: I/K on a lathe, I/J on a mill. Helpers type every input, click
 * calculate and return the answer text, which is compared with exact strings. Refusal tests first
 * fill the answer box with a good result, and capture the box text whenever a message shows, to
 * tell a kept answer from an emptied one.
 */
#include <string>
#include <vector>

#include "forms/Runtime.h"
#include "geometry/points/frmArcCenter.h"
#include "geometry/points/frmIK.h"
#include "geometry/points/frmThreePointView.h"
#include "tests/support/HeadlessTest.h"

using forms::TheForm;

namespace {

// Only text boxes are checked, and each failure names the box that still holds text.
void ExpectEveryTextBoxEmpty(const forms::Form& form) {
    for (const forms::Control* control : form.Controls()) {
        if (const auto* box = dynamic_cast<const forms::TextBox*>(control)) {
            EXPECT_EQ(box->Text(), "") << box->Name();
        }
    }
}

class ArcCenterTest : public HeadlessTest {
  protected:
    // Points in the order X1 Y1 X2 Y2 X3 Y3.
    std::string ThreePointArc(const std::vector<std::string>& points) {
        auto& f = TheForm<frmArcCenter>();
        forms::TextBox* inputs[] = {&f.txtX1A, &f.txtY1A, &f.txtX2A, &f.txtY2A, &f.txtX3A, &f.txtY3A};
        // Exactly six entries are read in the order of the inputs array; points is indexed without
        // a size check.
        for (int i = 0; i < 6; ++i) inputs[i]->UserType(points[i]);
        f.Command1.UserClick();
        return f.txtArcCenter.Text();
    }

    std::string ArcWords(const char* first, const char* second, const char* radius) {
        auto& f = TheForm<frmIK>();
        f.txtXik.UserType(first);
        f.txtZik.UserType(second);
        f.txtradik.UserType(radius);
        f.Command1.UserClick();
        return f.txtansik.Text();
    }
};

struct ArcCase {
    const char* why;
    std::vector<std::string> points;  // X1 Y1 X2 Y2 X3 Y3
    const char* answer;
};

// Centre (3, 2) lies 2 from each of (1, 2), (3, 4) and (5, 2). For (1, 1), (2, 4), (4, 1) the
// centre X is 2.5, and equal distances give 6Y = 13, so Y ≈ 2.1667 and the radius is √(2.25 +
// 1.1667²) ≈ 1.9003.
TEST_F(ArcCenterTest, CentreAndRadiusOfTheCircleThroughThreePoints) {
    const ArcCase kCases[] = {
        {"a half circle",
         {"1", "2", "3", "4", "5", "2"},
         "X Arc Center=  3\r\nY Arc Center=  2\r\nRadius=  2"},
        {"X and Y of all points are told apart",
         {"10", "5", "13", "8", "16", "5"},
         "X Arc Center=  13\r\nY Arc Center=  5\r\nRadius=  3"},
        {"rounded to the decimal places",
         {"1", "1", "2", "4", "4", "1"},
         "X Arc Center=  2.5\r\nY Arc Center=  2.1667\r\nRadius=  1.9003"},
        {"a centre below and left of zero",
         {"-3", "-2", "-1", "-4", "1", "-2"},
         "X Arc Center= -1\r\nY Arc Center= -2\r\nRadius=  2"},
        {"a centre on zero",
         {"-1", "0", "0", "1", "1", "0"},
         "X Arc Center=  0\r\nY Arc Center=  0\r\nRadius=  1"},
    };
    for (const ArcCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ThreePointArc(c.points), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// Refused after "Calculating...": the answer box is emptied before the message shows.
TEST_F(ArcCenterTest, PointsThatGiveNoCentreAreRefused) {
    struct Case {
        const char* why;
        std::vector<std::string> points;
        const char* message;
    };
    // A point sharing X with point 1 is refused as invalid input even when a circle exists. Equal
    // slopes, including a repeated point, are refused as a straight line. In the last case runs of
    // 2E+308 leave the double range.
    const Case kCases[] = {
        {"point 2 straight above point 1, though on a circle",
         {"0", "0", "0", "2", "1", "1"},
         "Error, Invalid input."},
        {"point 3 straight above point 1", {"0", "0", "1", "1", "0", "2"}, "Error, Invalid input."},
        {"three points on a line", {"0", "0", "1", "1", "2", "2"}, "Error, Straight Line."},
        {"on a line, slopes differing in the last digit",
         {"0", "0", ".1", ".3", ".3", ".9"},
         "Error, Straight Line."},
        {"points 2 and 3 the same", {"0", "0", "1", "1", "1", "1"}, "Error, Straight Line."},
        {"runs beyond the range of a double would make both slopes 0",
         {"-1" + std::string(308, '0'), "0", "1" + std::string(308, '0'), "1", "1" + std::string(308, '0'),
          "2"},
         "Error, No solution for the values entered."},
    };
    // A single captured empty string shows that the box was emptied before the message appeared.
    RecordAnswerWhileShown(TheForm<frmArcCenter>().txtArcCenter);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        answersWhileShown.clear();
        // A good answer is put in the box first, so an empty result shows that the refusal emptied
        // it.
        ThreePointArc({"1", "2", "3", "4", "5", "2"});
        EXPECT_EQ(ThreePointArc(c.points), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(answersWhileShown, std::vector<std::string>{""});
    }
}

// These checks fail before any calculation, so the previous good answer stays. An empty box is
// reported even when an earlier box holds letters.
TEST_F(ArcCenterTest, BoxChecksKeepThePreviousAnswer) {
    struct Case {
        const char* why;
        std::vector<std::string> points;
        const char* message;
    };
    const Case kCases[] = {
        {"an empty box", {"1", "2", "3", "", "5", "2"}, "Error, Please fill all data fields."},
        {"a comma as the decimal point",
         {"1", "2", "3", "4", "1,5", "2"},
         "Error, Invalid data in one or more fields."},
        {"an empty box is named before letters",
         {"abc", "2", "3", "4", "", "2"},
         "Error, Please fill all data fields."},
    };
    const char* previous = "X Arc Center=  3\r\nY Arc Center=  2\r\nRadius=  2";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        ThreePointArc({"1", "2", "3", "4", "5", "2"});
        EXPECT_EQ(ThreePointArc(c.points), previous);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
    }
}

TEST_F(ArcCenterTest, ClearAllAndImage) {
    ThreePointArc({"1", "2", "3", "4", "5", "2"});
    auto& f = TheForm<frmArcCenter>();
    f.Command2.UserClick();
    ExpectEveryTextBoxEmpty(f);
    // Command2 empties every text box, and Command3 opens the three-point diagram view with its
    // picture.
    f.Command3.UserClick();
    EXPECT_TRUE(TheForm<frmThreePointView>().Visible());
    EXPECT_EQ(TheForm<frmThreePointView>().Image1.Picture(), "pts_three_point_arc.svg");
}

// Every I/K or I/J answer starts with this line, followed by the two centre pairs separated by
// CRLF.
constexpr const char* kHeading = "Use of the following pairs depending on G02 or G03\r\n";

struct WordsCase {
    const char* why;
    const char* first;
    const char* second;
    const char* radius;
    std::string answer;
};

// For distances 1 and 2 with radius 2, the chord is √5 long and both centres lie √(4 − 1.25) ≈
// 1.6583 from its middle, giving the pairs 1.9832/.2584 and .9832/1.7416. When the chord equals
// the diameter, as with −3, −4 and radius 2.5, both pairs coincide.
TEST_F(ArcCenterTest, LatheWordsIAndK) {
    const WordsCase kCases[] = {
        {"a quarter of the way round", "1", "2", "2",
         kHeading + std::string("I=  1.9832 K=  .2584\r\nI=  .9832 K=  1.7416")},
        {"a quarter circle", "1", "1", "1", kHeading + std::string("I=  1 K=  0\r\nI=  0 K=  1")},
        {"a negative first distance swaps the pairs", "-1", "2", "2",
         kHeading + std::string("I=  .9832 K=  1.7416\r\nI=  1.9832 K=  .2584")},
        {"a half circle: both centres at the chord's middle", "-3", "-4", "2.5",
         kHeading + std::string("I=  1.5 K=  2\r\nI=  1.5 K=  2")},
        {"first distance 0: centre on the chord's bisector", "0", "2", "2",
         kHeading + std::string("I=  1.7321 K=  1\r\nI=  1.7321 K=  1")},
        {"second distance 0", "2", "0", "2", kHeading + std::string("I=  1 K=  1.7321\r\nI=  1 K=  1.7321")},
        {"an empty second box reads as 0", "2", "", "2",
         kHeading + std::string("I=  1 K=  1.7321\r\nI=  1 K=  1.7321")},
        {"first distance 0, a half circle", "0", "-4", "2",
         kHeading + std::string("I=  0 K=  2\r\nI=  0 K=  2")},
        {"a distance equal to the radius passes", "2", "2", "2",
         kHeading + std::string("I=  2 K=  0\r\nI=  0 K=  2")},
    };
    for (const WordsCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ArcWords(c.first, c.second, c.radius), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ArcCenterTest, MillWordsIAndJ) {
    // Mill mode reports I/J; each expected pair is the lathe pair with its two numbers swapped.
    TheForm<frmIK>().optMillIK.UserClick();
    const WordsCase kCases[] = {
        {"a quarter of the way round", "1", "2", "2",
         kHeading + std::string("I=  .2584 J=  1.9832\r\nI=  1.7416 J=  .9832")},
        {"first distance 0", "0", "2", "2", kHeading + std::string("I=  1 J=  1.7321\r\nI=  1 J=  1.7321")},
    };
    for (const WordsCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ArcWords(c.first, c.second, c.radius), c.answer);
    }
}

// A distance above the radius in either box is refused before calculating, so the first answer
// stays and the same message shows twice.
TEST_F(ArcCenterTest, DistanceBeyondTheRadiusKeepsThePreviousAnswer) {
    const std::string previous = ArcWords("1", "1", "1");
    EXPECT_EQ(ArcWords("2.5", "1", "2"), previous);
    EXPECT_EQ(ArcWords("1", "2.5", "2"), previous);
    EXPECT_EQ(Prompts(),
              std::vector<std::string>(2, "Error, Distance values cannot be greater than radius."));
}

// Refused after "Calculating...": the answer box ends up empty.
TEST_F(ArcCenterTest, NoArcOfThatRadiusIsRefused) {
    // Each case first calculates a good answer, then the refusal leaves the box empty with one
    // no-solution message. In the last case 1e300 / 1e-300 exceeds the double range.
    const WordsCase kCases[] = {
        {"radius 0", "0", "-1", "0", ""},
        {"every box empty", "", "", "", ""},
        {"negative distances more than a diameter apart", "-5", "-5", "1", ""},
        {"on one axis more than a diameter away", "0", "-5", "1", ""},
        {"the end point on the start point", "0", "0", "1", ""},
        {"distances whose ratio overflows would pass for a right angle", "1e300", "1e-300", "1.79e308", ""},
    };
    for (const WordsCase& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        ArcWords("1", "1", "1");
        EXPECT_EQ(ArcWords(c.first, c.second, c.radius), c.answer);
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
    }
}

TEST_F(ArcCenterTest, MachineTypeRenamesTheDistances) {
    auto& f = TheForm<frmIK>();
    // Lathe is the default. Switching to mill relabels the distances without clearing typed text,
    // clear-all keeps the chosen machine, and a form reopened after unloading starts on lathe
    // again.
    EXPECT_TRUE(f.optLatheIK.Value());
    EXPECT_EQ(f.Caption(), "I K - I J Arc Center");
    f.txtXik.UserType("1");
    f.optMillIK.UserClick();
    EXPECT_EQ(f.Label2696.Caption(), "Y Distance");
    EXPECT_EQ(f.Label2697.Caption(), "X Distance");
    EXPECT_EQ(f.txtXik.Text(), "1");
    f.Command2.UserClick();
    EXPECT_EQ(f.txtXik.Text(), "");
    EXPECT_TRUE(f.optMillIK.Value());
    f.optLatheIK.UserClick();
    EXPECT_EQ(f.Label2696.Caption(), "X Distance");
    EXPECT_EQ(f.Label2697.Caption(), "Z Distance");

    f.optMillIK.UserClick();
    forms::UnloadForm(f);
    auto& reopened = TheForm<frmIK>();
    EXPECT_TRUE(reopened.optLatheIK.Value());
    EXPECT_EQ(reopened.Label2696.Caption(), "X Distance");
}

}  // namespace
