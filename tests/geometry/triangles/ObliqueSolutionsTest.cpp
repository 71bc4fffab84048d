/*
 * Tests the oblique-triangle functions without their window. CountPositiveSix and CountNonEmptySix
 * take six box texts, and TriangleCircles turns three sides into perimeter and circle-diameter
 * lines, or nothing when the sides make no triangle. SolveOblique takes the six parts by
 * reference, fills in the missing ones, and returns an ObliqueOutcome with a refusal text, an area
 * and a two-solution flag. When two triangles fit, the second one is kept in the shared Obl2
 * globals, so the fixture empties that state before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "geometry/triangles/ObliqueTriangles.h"
#include "tests/support/HeadlessTest.h"

namespace {

// CountPositiveSix counts the texts that read as numbers above zero, and a leading number counts,
// as in 12abc. CountNonEmptySix counts any text, a single blank included.
TEST(ObliqueCounters, CountPositiveAndNonEmptyTexts) {
    struct Case {
        const char* why;
        const char* texts[6];
        int positive;
        int nonEmpty;
    };
    // The zero-and-negative row shows the two counts apart: 0, -2 and 1 all hold text, giving 3,
    // but only 1 is positive.
    const Case kCases[] = {
        {"nothing typed", {"", "", "", "", "", ""}, 0, 0},
        {"three numbers", {"3", "", "5", "", "30", ""}, 3, 3},
        {"zero and negative values hold text but are not positive", {"0", "-2", "", "", "", "1"}, 1, 3},
        {"letters and a blank hold text", {"abc", " ", "", "", "", ""}, 0, 2},
        {"a number ahead of letters reads as that number", {"", "", "", "12abc", "", ""}, 1, 1},
        {"all six", {"1", "2", "3", "4", "5", "6"}, 6, 6},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto& t = c.texts;
        EXPECT_EQ(CountPositiveSix(t[0], t[1], t[2], t[3], t[4], t[5]), c.positive);
        EXPECT_EQ(CountNonEmptySix(t[0], t[1], t[2], t[3], t[4], t[5]), c.nonEmpty);
    }
}

// For 3, 4, 5 the area 6 over the semiperimeter 6 gives an inradius of 1 and so a diameter of 2,
// and the circumscribed diameter is the hypotenuse 5. For 1, 1, 1 at two places, .577 rounds to
// .58 and 1.1547 rounds to 1.15. A flat or impossible triple returns an empty string.
TEST(TriangleCircles, WritesPerimeterAndDiametersOrNothingForNoTriangle) {
    struct Case {
        const char* why;
        double a, b, c;
        std::int16_t places;
        const char* text;
    };
    const Case kCases[] = {
        {"a right triangle", 3, 4, 5, 4,
         "Perimeter=  12\r\nInscribed Circle\xD8=  2\r\nCircumscribed Circle\xD8=  5"},
        {"rounded to the places asked", 1, 1, 1, 2,
         "Perimeter=  3\r\nInscribed Circle\xD8=  .58\r\nCircumscribed Circle\xD8=  1.15"},
        {"a flat triangle", 1, 2, 3, 4, ""},
        {"sides that cannot meet", 1, 2, 5, 4, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TriangleCircles(c.a, c.b, c.c, c.places), c.text);
    }
}

// The window empties the second-solution state at the end of every calculation; these tests call the
// solver directly and do the same, so the window's tests start from an empty state.
class SolveObliqueTest : public HeadlessTest {
  protected:
    SolveObliqueTest() { EmptySecondSolutionState(); }
    ~SolveObliqueTest() override { EmptySecondSolutionState(); }
    // Resets both the failure flag and the second-block text, which are the two Obl2 values that
    // the window tests expect to find empty.
    static void EmptySecondSolutionState() {
        Obl2Failed = 0;
        Obl2Text = "";
    }
};

// Each refusal path has its own spelling, in lower case, with or without a full stop, so the exact
// string shows which check refused.
TEST_F(SolveObliqueTest, RefusesAtTheLimitsOfTheFormulas) {
    struct Case {
        const char* why;
        double a, b, c, A, B, C;
        const char* refusal;
    };
    // The thin 1, 1, 1.999999 row must still solve, so the flat-triangle refusal may only catch
    // sides that really lie on one line.
    const Case kCases[] = {
        {"two values leave no case; the acceptance refuses them", 3, 4, 0, 0, 0, 0, "invalid input"},
        {"sides b, c and angle A admit a cosine of exactly 1, then the flat triangle is refused", 0, 1, 2,
         1e-7, 0, 0, "invalid input"},
        {"sides a, b and angle C refuse a cosine of exactly 1", 1, 2, 0, 0, 0, 1e-7, "Error, Invalid Input."},
        {"a sine ratio of exactly 1 passes, then the flat triangle is refused", 4, 4, 0, 90, 0, 0,
         "invalid input"},
        {"three sides on one line are refused however the last digit falls", 0.3, 0.1, 0.2, 0, 0, 0,
         "Error, Invalid Input"},
        {"a thin triangle that does not lie flat is still solved", 1, 1, 1.999999, 0, 0, 0, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // SolveOblique writes the solved parts back through its references, so the const case
        // values are copied into locals first.
        double a = c.a, b = c.b, cc = c.c, A = c.A, B = c.B, C = c.C;
        const ObliqueOutcome outcome = SolveOblique(a, b, cc, A, B, C);
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_FALSE(outcome.twoSolutions);
    }
}

// The angles come back through the arguments, rounded to six places: 36.869898 + 53.130102 + 90 =
// 180, and the area is half of 3 × 4.
TEST_F(SolveObliqueTest, ThreeSidesGiveAnglesRoundedToSixPlacesAndTheArea) {
    double a = 3, b = 4, c = 5, A = 0, B = 0, C = 0;
    const ObliqueOutcome outcome = SolveOblique(a, b, c, A, B, C);
    EXPECT_EQ(outcome.refusal, "");
    EXPECT_EQ(A, 36.869898);
    EXPECT_EQ(B, 53.130102);
    EXPECT_EQ(C, 90);
    EXPECT_NEAR(outcome.area, 6, 1e-12);
}

// A second triangle that fails sets Obl2Failed and refuses the whole solve, even though a first
// triangle exists, and no second-block text is written.
TEST_F(SolveObliqueTest, RefusedSecondTriangleRefusesTheFirst) {
    double a = 1, b = 1.08, c = 0, A = 120, B = 0, C = 0;
    const ObliqueOutcome outcome = SolveOblique(a, b, c, A, B, C);
    EXPECT_EQ(outcome.refusal, "Error, Invalid Input");
    EXPECT_FALSE(outcome.twoSolutions);
    EXPECT_EQ(Obl2Failed, 1);
    EXPECT_EQ(Obl2Text, "");
}

// The given b 5, c 8 and B 30 stay under their own letters in the second triangle, and its angles
// still add up: 30 + 126.8699 + 23.1301 = 180.
TEST_F(SolveObliqueTest, SecondTriangleIsStoredUnderTheLettersOfItsCode) {
    double a = 0, b = 5, c = 8, A = 0, B = 30, C = 0;
    const ObliqueOutcome outcome = SolveOblique(a, b, c, A, B, C);
    EXPECT_TRUE(outcome.twoSolutions);
    EXPECT_EQ(Obl2Failed, 0);
    EXPECT_EQ(Obl2SideB, 5);
    EXPECT_EQ(Obl2SideC, 8);
    EXPECT_EQ(Obl2AngleB, 30);
    EXPECT_NEAR(Obl2SideA, 3.9282, 5e-5);
    EXPECT_NEAR(Obl2AngleC, 126.8699, 5e-5);
    EXPECT_NEAR(Obl2AngleA, 23.1301, 5e-5);
    // rfind from position 0 can only match at the start, so this checks that the stored text
    // begins with the header followed by side a.
    EXPECT_EQ(Obl2Text.rfind("***Second Solution***\r\nSide a=  3.9282\r\n", 0), 0u) << Obl2Text;
}

}  // namespace
