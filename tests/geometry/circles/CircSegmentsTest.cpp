/*
 * Tests the circle segment window. The user picks a target in popSeg, types values into the four
 * rows and clicks Command1, and the result goes to lblAnsSeg or a prompt is shown. Calculate
 * drives that sequence. Tables of solved, refused and input-check cases run in loops, each under
 * its own trace, and are reset between cases with Command2 or ClearShown. Further tests cover row
 * captions per target, the gDecPlace rounding setting, the picture window, and SolveCircleSegment
 * called directly without the form.
 */
#include <array>
#include <string>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/circles/CircleSegments.h"
#include "geometry/circles/frmCircSegImage.h"
#include "geometry/circles/frmCircSegments.h"
#include "tests/support/HeadlessTest.h"

namespace {

// The four rows top to bottom (txtArc, txtAng, txtRadius, txtHeight); what each holds depends on the target.
using Rows = std::array<const char*, 4>;

class frmCircSegmentsTest : public HeadlessTest {
  protected:
    // Every row is typed, even with "", so text left by an earlier case is replaced and only this
    // case's values remain. Command1 is clicked last, after the target and all rows are in place.
    // The form is returned so callers can read lblAnsSeg.
    frmCircSegments& Calculate(int target, const Rows& rows) {
        auto& f = TheForm<frmCircSegments>();
        f.popSeg.UserPick(target);
        f.txtArc.UserType(rows[0]);
        f.txtAng.UserType(rows[1]);
        f.txtRadius.UserType(rows[2]);
        f.txtHeight.UserType(rows[3]);
        f.Command1.UserClick();
        return f;
    }
};

// A target with two filled rows and the exact answer line expected. Radius from chord 3 and height
// .5 works out as ((3/2)² + .5²) / (2·.5) = (2.25 + .25) / 1 = 2.5.
struct SolvedCase {
    const char* why;
    int target;
    // Row meanings depend on the target, as RowsAreRelabelledForEachTarget shows; under
    // kFindArcLength the first row is read as Height.
    Rows rows;
    // Compared exactly: two spaces before a positive value, one before a minus sign ("Chord
    // Length= -.684"), and no zero before the point (".2679"). Angle 90 and radius 1 give 2·1·sin
    // 45° = 1.41421, written "Chord Length=  1.4142".
    const char* line;
};

// Every pair each target solves, with geometry checked by hand (chord 2R sin(A/2), height R(1 - cos(A/2)),
// arc A R pi / 180), through the shop's factors where they apply.
const SolvedCase kSolved[] = {
    {"chord: angle and arc length via 57.296",
     kFindChordLength,
     {"1.5708", "90", "", ""},
     "Chord Length=  1.4142"},
    {"chord: radius and arc length", kFindChordLength, {"3.1416", "", "2", ""}, "Chord Length=  2.8284"},
    {"chord: angle and height", kFindChordLength, {"", "60", "", ".5"}, "Chord Length=  3.7321"},
    {"chord: angle 180 and height 1 is the diameter",
     kFindChordLength,
     {"", "180", "", "1"},
     "Chord Length=  2"},
    {"chord: radius and height", kFindChordLength, {"", "", "2", ".5"}, "Chord Length=  2.6458"},
    {"chord: a height of exactly 2R is a point", kFindChordLength, {"", "", "1", "2"}, "Chord Length=  0"},
    {"chord: angle and radius", kFindChordLength, {"", "90", "1", ""}, "Chord Length=  1.4142"},
    {"chord: an angle beyond 360 comes out negative",
     kFindChordLength,
     {"", "400", "1", ""},
     "Chord Length= -.684"},

    {"radius: height and chord", kFindRadius, {"", "", "3", ".5"}, "Size of Radius=  2.5"},
    {"radius: a height of half the chord is a half circle",
     kFindRadius,
     {"", "", "2", "1"},
     "Size of Radius=  1"},
    {"radius: angle and arc length via 57.296", kFindRadius, {"1.5708", "90", "", ""}, "Size of Radius=  1"},
    {"radius: chord and angle", kFindRadius, {"", "60", "2", ""}, "Size of Radius=  2"},
    {"radius: angle and height", kFindRadius, {"", "60", "", "1"}, "Size of Radius=  7.4641"},

    {"height: chord and angle", kFindHeight, {"", "60", "", "2"}, "Segment Height=  .2679"},
    {"height: radius and arc length", kFindHeight, {"1.5708", "", "1", ""}, "Segment Height=  .2929"},
    {"height: angle and arc length", kFindHeight, {"3.1416", "90", "", ""}, "Segment Height=  .5858"},
    {"height: radius and chord, smaller segment", kFindHeight, {"", "", "2", "2"}, "Segment Height=  .2679"},
    {"height: radius and angle", kFindHeight, {"", "90", "1", ""}, "Segment Height=  .2929"},

    {"arc: angle and chord", kFindArcLength, {"", "2", "", "60"}, "Length of Arc=  2.0944"},
    {"arc: radius and chord", kFindArcLength, {"", "2", "2", ""}, "Length of Arc=  2.0944"},
    {"arc: height and chord, half circle", kFindArcLength, {"1", "2", "", ""}, "Length of Arc=  3.1416"},
    {"arc: height and radius, larger segment",
     kFindArcLength,
     {"1.5", "", "1", ""},
     "Length of Arc=  4.1888"},
    {"arc: a height equal to the radius is a half circle",
     kFindArcLength,
     {"1", "", "1", ""},
     "Length of Arc=  3.1416"},
    {"arc: angle and radius via 0.01745", kFindArcLength, {"", "", "2", "60"}, "Length of Arc=  2.094"},
    {"arc: height and angle", kFindArcLength, {".5", "", "", "90"}, "Length of Arc=  2.6815"},

    {"angle: radius and chord", kFindAngle, {"", "2", "2", ""}, "Angle=  60"},
    {"angle: height and chord", kFindAngle, {".5", "2", "", ""}, "Angle=  106.2602"},
    {"angle: a chord 1E9 times shorter than the height is a full turn",
     kFindAngle,
     {"1", "1e-9", "", ""},
     "Angle=  360"},
    {"angle: a height equal to the radius is a half circle", kFindAngle, {"1", "", "1", ""}, "Angle=  180"},
    {"angle: height and radius, larger segment", kFindAngle, {"1.5", "", "1", ""}, "Angle=  240"},
    {"angle: arc length and radius via 57.296", kFindAngle, {"", "", "1", "3.1416"}, "Angle=  180.0011"},
};

// Each solved case must produce its line with no prompt at all. Command2 then clears the rows and
// the result but keeps the target, so the next case starts from empty boxes.
TEST_F(frmCircSegmentsTest, SolvesEveryPairOfEveryTarget) {
    for (const SolvedCase& c : kSolved) {
        SCOPED_TRACE(c.why);
        auto& f = Calculate(c.target, c.rows);
        EXPECT_EQ(f.lblAnsSeg.Text(), c.line);
        EXPECT_TRUE(boxes.Shown().empty());
        f.Command2.UserClick();
    }
}

// A case whose pair of rows cannot be solved, or whose arithmetic goes out of range.
struct RefusedCase {
    const char* why;
    int target;
    Rows rows;
    // The single prompt expected, matched exactly. A trailing full stop therefore matters: the
    // angle target's chord message ends with one, the arc target's does not.
    const char* message;
};

const RefusedCase kRefused[] = {
    {"chord from height and arc",
     kFindChordLength,
     {"1", "", "", "1"},
     "Error, Solution not possible with Height and Arc Length only."},
    {"chord: height above 2R",
     kFindChordLength,
     {"", "", "1", "2.5"},
     "Error, Height greater than two times the radius."},
    {"radius from arc and height",
     kFindRadius,
     {"1", "", "", "1"},
     "Error, Solution not possible with Arc Length and Height only."},
    {"radius from arc and chord",
     kFindRadius,
     {"1", "", "1", ""},
     "Error, Solution not possible with Arc Length and Chord only."},
    {"height from arc and chord",
     kFindHeight,
     {"1", "", "", "1"},
     "Error, Solution not possible with Arc Length and Chord Length only."},
    {"height: chord of exactly 2R",
     kFindHeight,
     {"", "", "1", "2"},
     "Error, Chord equal to or greater than two times the radius"},
    {"arc: chord of exactly 2R",
     kFindArcLength,
     {"", "2", "1", ""},
     "Error, Chord equal to or greater than two times the radius"},
    {"arc: height of exactly 2R",
     kFindArcLength,
     {"2", "", "1", ""},
     "Error, Height equal to or greater than two times the radius"},
    {"angle from height and arc",
     kFindAngle,
     {"1", "", "", "1"},
     "Error, Solution not possible with Arc Length and Height only."},
    {"angle from chord and arc",
     kFindAngle,
     {"", "1", "", "1"},
     "Error, Solution not possible with Arc Length and Chord Length only."},
    {"angle: chord of exactly 2R, with a full stop",
     kFindAngle,
     {"", "2", "1", ""},
     "Error, Chord equal to or greater than two times the radius."},
    {"angle: height above 2R",
     kFindAngle,
     {"3", "", "1", ""},
     "Error, Height equal to or greater than two times the radius"},
    {"chord: an angle too large for the arithmetic",
     kFindChordLength,
     {"1e300", "", "1e-10", ""},
     "Error, No solution for the values entered."},
    {"radius: a height whose square overflows",
     kFindRadius,
     {"", "", "1", "1e200"},
     "Error, No solution for the values entered."},
    {"angle: a height whose square overflows",
     kFindAngle,
     {"1e200", "1", "", ""},
     "Error, No solution for the values entered."},
    {"angle: the square of the diameter overflows, the cosine is no end of its range",
     kFindAngle,
     {"", "1.3e154", "7e153", ""},
     "Error, No solution for the values entered."},
    {"arc: the same cosine",
     kFindArcLength,
     {"", "1.3e154", "7e153", ""},
     "Error, No solution for the values entered."},
    {"angle: the radius underflows to 0",
     kFindAngle,
     {"1e-200", "1e-170", "", ""},
     "Error, No solution for the values entered."},
    {"arc: R + R overflows inside the height test, which would pass",
     kFindArcLength,
     {"179", "", "9e307", ""},
     "Error, No solution for the values entered."},
    {"angle: the same with the largest radius",
     kFindAngle,
     {"1", "", "1.7976931348623157e308", ""},
     "Error, No solution for the values entered."},
};

// The label is first set to a stale "Angle=  60" so the test can see that a refusal empties
// lblAnsSeg rather than leaving an old answer. ClearShown makes Prompts() hold only this case's
// message.
TEST_F(frmCircSegmentsTest, RefusalShowsItsMessageAndEmptiesTheResult) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        auto& f = TheForm<frmCircSegments>();
        f.lblAnsSeg.SetText("Angle=  60");
        Calculate(c.target, c.rows);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.lblAnsSeg.Text(), "");
    }
}

// Run only under kFindChordLength: these cases exercise the filled-field count and value checks
// rather than the solving.
struct CheckCase {
    const char* why;
    Rows rows;
    const char* message;
};

const CheckCase kChecks[] = {
    {"nothing filled", {"", "", "", ""}, "You must fill two data fields."},
    {"one filled", {"", "", "2", ""}, "You must fill two data fields."},
    {"three filled", {"1", "2", "3", ""}, "Error, Only two data fields should be filled."},
    {"four filled", {"1", "2", "3", "4"}, "Error, Only two data fields should be filled."},
    {"a zero", {"", "90", "0", ""}, "Error, Values must be greater than zero."},
    {"a blank counts as filled and reads 0", {"", " ", "1", ""}, "Error, Values must be greater than zero."},
    {"a negative", {"-3", "", "1", ""}, "Error, Values must be greater than zero."},
    {"letters", {"", "", "1", "abc"}, "Error, Values must be greater than zero."},
};

// Each check first solves angle 90 and radius 1 to 1.4142 and asserts it, then submits the bad
// rows. Unlike refusals, failed input checks leave the earlier result in lblAnsSeg. A lone blank
// counts as a filled row, reads as 0, and so draws the zero message.
TEST_F(frmCircSegmentsTest, InputChecksKeepTheEarlierResult) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        auto& f = Calculate(kFindChordLength, {"", "90", "1", ""});
        ASSERT_EQ(f.lblAnsSeg.Text(), "Chord Length=  1.4142");
        Calculate(kFindChordLength, c.rows);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.lblAnsSeg.Text(), "Chord Length=  1.4142");
    }
}

// gDecPlace is a global setting read when the answer is written. At 2 places, 1.41421 becomes
// 1.41.
TEST_F(frmCircSegmentsTest, RoundsToTheDecimalPlacesSetting) {
    gDecPlace = 2;
    EXPECT_EQ(Calculate(kFindChordLength, {"", "90", "1", ""}).lblAnsSeg.Text(), "Chord Length=  1.41");
}

struct CaptionCase {
    int target;
    Rows captions;
};

// Picking a target rewrites the four row captions; the arc and angle targets turn the first two
// rows into Height and Chord Length. The window opens on kFindChordLength, whose first caption is
// "Arc Length".
TEST_F(frmCircSegmentsTest, RowsAreRelabelledForEachTarget) {
    const CaptionCase cases[] = {
        {kFindChordLength, {"Arc Length", "Angle", "Radius", "Height"}},
        {kFindRadius, {"Arc Length", "Angle", "Chord Length", "Height"}},
        {kFindHeight, {"Arc Length", "Angle", "Radius", "Chord Length"}},
        {kFindArcLength, {"Height", "Chord Length", "Radius", "Angle"}},
        {kFindAngle, {"Height", "Chord Length", "Radius", "Length of Arc"}},
    };
    auto& f = TheForm<frmCircSegments>();
    EXPECT_EQ(f.popSeg.ListIndex(), kFindChordLength);
    EXPECT_EQ(f.lblArc.Caption(), "Arc Length");
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.target);
        f.popSeg.UserPick(c.target);
        EXPECT_EQ(f.lblArc.Caption(), c.captions[0]);
        EXPECT_EQ(f.lblAng.Caption(), c.captions[1]);
        EXPECT_EQ(f.lblRadius.Caption(), c.captions[2]);
        EXPECT_EQ(f.lblHeight.Caption(), c.captions[3]);
    }
}

// The texts survive the target change and are read again under the new captions. Row 1 becomes
// height 1 and row 2 chord 2, which is a half circle of radius 1, so the arc is π·1 = 3.1416.
TEST_F(frmCircSegmentsTest, ChangingTheTargetKeepsTheTextsAndReadsThemAnew) {
    auto& f = Calculate(kFindChordLength, {"1", "2", "", ""});
    f.popSeg.UserPick(kFindArcLength);
    EXPECT_EQ(f.txtArc.Text(), "1");
    EXPECT_EQ(f.txtAng.Text(), "2");
    f.Command1.UserClick();
    EXPECT_EQ(f.lblAnsSeg.Text(), "Length of Arc=  3.1416");  // height 1, chord 2: a half circle
}

// With list index -1 no target is selected. The label is left reading "Calculating..." and no
// prompt is shown.
TEST_F(frmCircSegmentsTest, WithNoTargetTheResultKeepsCalculating) {
    auto& f = TheForm<frmCircSegments>();
    f.popSeg.SetListIndex(-1);
    f.txtAng.UserType("90");
    f.txtRadius.UserType("1");
    f.Command1.UserClick();
    EXPECT_EQ(f.lblAnsSeg.Text(), "Calculating...");
    EXPECT_TRUE(boxes.Shown().empty());
}

// Command2 empties the four rows and lblAnsSeg but keeps popSeg on kFindAngle. Its captions stay
// too, so the last row still reads "Length of Arc".
TEST_F(frmCircSegmentsTest, ClearAllEmptiesTheBoxesAndKeepsTheTarget) {
    auto& f = Calculate(kFindAngle, {"", "2", "2", ""});
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtArc, &f.txtAng, &f.txtRadius, &f.txtHeight, &f.lblAnsSeg})
        EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(f.popSeg.ListIndex(), kFindAngle);
    EXPECT_EQ(f.lblHeight.Caption(), "Length of Arc");
}

// Two clicks on Command3 must still leave only one frmCircSegImage among the loaded forms, counted
// by name. That window is visible, has an empty caption and shows circ_segment.svg.
TEST_F(frmCircSegmentsTest, ImageShowsOnePictureWindow) {
    auto& f = TheForm<frmCircSegments>();
    f.Command3.UserClick();
    f.Command3.UserClick();
    int pictures = 0;
    for (const forms::Form* form : forms::LoadedForms())
        if (form->Name() == "frmCircSegImage") ++pictures;
    EXPECT_EQ(pictures, 1);
    auto& image = TheForm<frmCircSegImage>();
    EXPECT_TRUE(image.Visible());
    EXPECT_EQ(image.Caption(), "");
    EXPECT_EQ(image.Image1.Picture(), "circ_segment.svg");
}

// Calls the solver directly with the target and the four row texts in screen order, skipping the
// form.
TEST(SolveCircleSegment, ACosineRoundedJustPastMinusOneIsTheFullCircle) {
    // Height 12.9 over a chord of 1E-9: the radius comes out a hair under half the height, so
    // (R - h) / R lands just below -1.
    const SegmentSolution angle = SolveCircleSegment(kFindAngle, "12.9", "1e-9", "", "");
    // The value is checked only after confirming the solution was not refused.
    ASSERT_FALSE(angle.Refused());
    EXPECT_EQ(angle.value, 360);
    const SegmentSolution arc = SolveCircleSegment(kFindArcLength, "12.9", "1e-9", "", "");
    ASSERT_FALSE(arc.Refused());
    // The chord is almost nil, so the diameter is almost exactly the height. The arc is then the
    // full circumference, 12.9·π, within 1e-9.
    EXPECT_NEAR(arc.value, 12.9 * 3.14159265358979, 1e-9);  // the whole circumference
}

}  // namespace
