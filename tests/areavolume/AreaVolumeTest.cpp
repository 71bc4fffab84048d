/*
 * Drives the area and volume calculators as a user would, with no real windows. Picking a shape in
 * form1's list prepares and shows form2, the tests type into its five boxes and press Calculate,
 * and then they compare the answer box text and the message boxes that were shown. Tables of cases
 * cover the answer for each shape, the formula chosen by which boxes are filled, how numbers are
 * read and written, each shape's refusal messages, and steps that yield no value. Two separate
 * tests cover the torus volume that is written without rounding and the polygon's notice.
 */
#include <string>
#include <vector>

#include "areavolume/ShapeCatalogue.h"
#include "areavolume/form1.h"
#include "areavolume/form2.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "tests/support/HeadlessTest.h"

namespace {

// The common check's message, shared by shapes whose every visible box must hold a value above
// zero.
const char* const kFillAll = "Error, Please fill all data fields with values greater than zero.";
const char* const kInvalidInput = "Invalid Input!";
const char* const kPolygonNotice =
    "All three data items you entered must be correct or else you will get an inaccurate answer.";
// Typed into the answer box before Calculate, so a case can tell whether a refusal leaves the
// earlier answer standing or empties it.
const char* const kEarlierAnswer = "Area= 1.0000";

class AreaVolumeTest : public HeadlessTest {
  protected:
    // The user selects the shape in the list, which prepares and shows the input window.
    form2& Select(int shape) {
        // The shape constants are list indexes. Picking one is what loads and relabels form2, so
        // form2 is fetched only after the pick.
        TheForm<form1>().lstArea.UserPick(shape);
        return TheForm<form2>();
    }

    // Selects the shape, types the five boxes (hidden ones stay empty) and presses Calculate.
    form2& Calculate(int shape, const BoxTexts& texts, const std::string& answerBefore = "") {
        form2& f = Select(shape);
        // The earlier answer goes in first, so an entry that writes nothing leaves it visible. The
        // default empty text starts the case with a blank answer.
        f.txtAns.UserType(answerBefore);
        forms::TextBox* inputs[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5};
        // Empty entries are skipped rather than typed, so a blank in a case means a box never
        // touched after Select emptied it. Trailing boxes missing from a shorter list count as
        // blank too.
        for (int box = 0; box < kInputBoxes; ++box) {
            if (!texts[box].empty()) inputs[box]->UserType(texts[box]);
        }
        f.Command1.UserClick();
        return f;
    }
};

// The why text labels each row through SCOPED_TRACE. The answer is compared as one string, with
// its lines joined by CR LF.
struct AnswerCase {
    const char* why;
    int shape;
    BoxTexts texts;
    const char* answer;
};

// One row per shape, in list order; every line is compared as the answer box shows it.
const AnswerCase kEveryShape[] = {
    {"acute triangle, 3-4-5", kAcuteTriangle, {"3", "4", "5"}, "Area= 6.0000"},
    {"barrel of circular arc, factor 0.262", kBarrelCircleArc, {"10", "8", "12"}, "Volume= 830.0160"},
    {"barrel of parabolic arc, factor 0.209", kBarrelParabolaArc, {"10", "8", "12"}, "Volume= 822.6240"},
    {"circular ring", kCircularRing, {"5", "3"}, "Area= 50.2655"},
    {"circular ring sector", kCircularRingSector, {"5", "3", "90"}, "Area= 12.5664"},
    {"circular sector from radius and angle: no blank after Arc Length=",
     kCircularSector,
     {"", "10", "90"},
     "Arc Length=15.7080\r\nArea= 78.5398"},
    {"cone from height and radius", kCone, {"4", "3"}, "Volume= 37.6991\r\nArea= 47.1239\r\nSide= 5.0000"},
    {"cube", kCube, {"2"}, "Volume= 8.0000"},
    {"cycloid", kCycloid, {"2"}, "Area= 37.6992\r\nLength= 16.0000"},
    {"cylinder: areas with 6.2832, volume with pi",
     kCylinder,
     {"1", "2"},
     "Area= 12.5664\r\nVolume= 6.2832\r\nTotal Area= 18.8496"},
    {"ellipse with the handbook's short circumference",
     kEllipse,
     {"2", "4"},
     "Area= 6.2832\r\nCircumference= 9.9346"},
    {"ellipsoid", kEllipsoid, {"4", "6"}, "Volume= 50.2656"},
    {"frustum of a cone, factor 0.2618", kFrustumOfCone, {"12", "10", "8"}, "Volume= 766.5504"},
    {"frustum of a pyramid", kFrustumOfPyramid, {"6", "9", "4"}, "Volume= 38.0000"},
    {"hexagon from the side",
     kHexagon,
     {"1"},
     "Area= 2.5980\r\nInside Diameter= 1.7320\r\nOutside Diameter= 2.0000"},
    {"hollow cylinder", kHollowCylinder, {"2", "4", "2"}, "Volume= 18.8496"},
    {"hollow sphere", kHollowSphere, {"4", "2"}, "Volume= 29.3216"},
    {"hyperbola", kHyperbola, {"4", "3", "2", "1"}, "Area= 4.3906"},
    {"obtuse triangle by the same formula", kObtuseTriangle, {"3", "4", "6"}, "Area= 5.3327"},
    {"octagon from the outside diameter",
     kOctagon,
     {"", "10"},
     "Area= 70.7000\r\nSide= 3.8250\r\nInside Diameter= 9.2400"},
    {"parabola: just below 6 before rounding", kParabola, {"3", "3"}, "Area= 6.0000"},
    {"parabola segment", kParabolaSegment, {"3", "3"}, "Area= 6.0000"},
    {"parallelogram", kParallelogram, {"3", "4"}, "Area= 12.0000"},
    {"polygon from the outside diameter, sides and side",
     kPolygon,
     {"10", "", "6", "5"},
     "Area= 64.9519\r\nInside Diameter= 8.6603"},
    {"portion of a cylinder", kPortionOfCylinder, {"2", "3", "5"}, "Area= 25.1327\r\nVolume= 12.5664"},
    {"prism", kPrism, {"3", "4"}, "Volume= 12.0000"},
    {"pyramid: nine threes, just below 9 before rounding", kPyramid, {"9", "3"}, "Volume= 9.0000"},
    {"rectangle", kRectangle, {"3", "4"}, "Area= 12.0000\r\nDiagonal Length= 5.0000"},
    {"right triangle from the two legs", kRightTriangle, {"3", "4"}, "Area= 6.0000\r\nHypotenuse= 5.0000"},
    {"spandrel from the radius", kSpandrel, {"1"}, "Area= 0.2150"},
    {"square: diagonal by 1.414", kSquare, {"2"}, "Area= 4.0000\r\nDiagonal Length= 2.8280"},
    {"square prism", kSquarePrism, {"2", "3", "4"}, "Volume= 24.0000"},
    {"sphere", kSphere, {"2"}, "Area= 12.5664\r\nVolume= 4.1888"},
    {"spherical sector with the height at twice the radius",
     kSphericalSector,
     {"2", "4"},
     "Area= 50.2655\r\nVolume= 33.5103\r\nChord= 0.0000"},
    {"spherical segment from radius and height",
     kSphericalSegment,
     {"5", "2"},
     "Area= 62.8319\r\nVolume= 54.4543\r\nChord= 8.0000"},
    {"spherical wedge, factors 0.0349 and 0.0116",
     kSphericalWedge,
     {"3", "90"},
     "Area= 28.2690\r\nVolume= 28.1880"},
    {"spherical zone from height and radius", kSphericalZone, {"", "", "3", "5"}, "Area= 94.2478"},
    {"torus", kTorus, {"1", "2"}, "Area= 78.9568\r\nVolume= 39.4784"},
    {"trapezium", kTrapezium, {"4", "2", "3", "1", "1"}, "Area= 12.0000"},
    {"trapezoid", kTrapezoid, {"2", "4", "3"}, "Area= 9.0000"},
    {"wedge", kWedge, {"4", "3", "2", "5"}, "Volume= 25.0000"},
};

TEST_F(AreaVolumeTest, EveryShapeWritesItsLines) {
    // One row per shape, checked at compile time, so adding a shape to the catalogue without a row
    // here fails the build.
    static_assert(std::size(kEveryShape) == kShapeCount);
    for (const AnswerCase& c : kEveryShape) {
        // Worked row: the parabolic barrel factor 0.209 times 12 times (2·10² + 10·8 + 0.75·8²) =
        // 0.209·12·328 = 822.624, shown as 822.6240. The circular arc row is 0.262·12·(2·10² + 8²)
        // = 830.016.
        SCOPED_TRACE(c.why);
        form2& f = Calculate(c.shape, c.texts);
        EXPECT_EQ(f.txtAns.Text(), c.answer);
    }
    // Prompts is not cleared inside the loop, so this single expected entry means the polygon row
    // raised the only message box of the whole table, even though it also produced an answer.
    EXPECT_EQ(Prompts(), std::vector<std::string>{kPolygonNotice});
}

// Shapes that take one of several sets of boxes: which boxes are filled picks the formulas.
const AnswerCase kFilledBoxesChoose[] = {
    {"sector from arc length and radius", kCircularSector, {"10", "5"}, "Angle= 114.5920\r\nArea= 25.0000"},
    {"sector from arc length and angle", kCircularSector, {"1", "", "30"}, "Radius= 1.9099\r\nArea= 0.9549"},
    {"sector from arc length and area",
     kCircularSector,
     {"10", "", "", "25"},
     "Radius= 5.0000\r\nAngle= 114.5920"},
    {"sector from radius and area", kCircularSector, {"", "5", "", "25"}, "Arc= 10.0000\r\nAngle= 114.5920"},
    {"hexagon from the outside diameter",
     kHexagon,
     {"", "10"},
     "Area= 64.9500\r\nSide= 5.0000\r\nInside Diameter= 8.6600"},
    {"hexagon from the inside diameter",
     kHexagon,
     {"", "", "10"},
     "Area= 86.6000\r\nSide= 5.7750\r\nOutside Diameter= 11.5500"},
    {"a side box holding 0 is filled and wins over the diameter",
     kHexagon,
     {"0", "10"},
     "Area= 0.0000\r\nInside Diameter= 0.0000\r\nOutside Diameter= 0.0000"},
    {"hexagon with no box filled empties the answer", kHexagon, {}, ""},
    {"octagon from the side",
     kOctagon,
     {"1"},
     "Area= 4.8280\r\nInside Diameter= 2.4140\r\nOutside Diameter= 2.6140"},
    {"octagon from the inside diameter",
     kOctagon,
     {"", "", "10"},
     "Area= 82.8500\r\nSide= 4.1400\r\nOutside Diameter= 10.8200"},
    {"polygon from the inside diameter, sides and side",
     kPolygon,
     {"", "10", "6", "5"},
     "Area= 75.0000\r\nOutside Diameter= 11.1803"},
    {"polygon from both diameters and sides", kPolygon, {"10", "8", "6"}, "Area= 72.0000\r\nSide= 6.0000"},
    {"right triangle from opposite and hypotenuse",
     kRightTriangle,
     {"3", "", "5"},
     "Area= 6.0000\r\nSide Adjacent= 4.0000"},
    {"right triangle from adjacent and hypotenuse",
     kRightTriangle,
     {"", "4", "5"},
     "Area= 6.0000\r\nSide Opposite= 3.0000"},
    {"a leg equal to the hypotenuse gives a zero side",
     kRightTriangle,
     {"", "5", "5"},
     "Area= 0.0000\r\nSide Opposite= 0.0000"},
    {"spandrel from the chord", kSpandrel, {"", "2"}, "Area= 0.4300"},
    {"spandrel with both boxes empty", kSpandrel, {}, "Area= 0.0000"},
    {"cone from radius and side",
     kCone,
     {"", "3", "5"},
     "Volume= 37.6991\r\nArea= 47.1239\r\nHeight= 4.0000"},
    {"spherical segment from height and chord",
     kSphericalSegment,
     {"", "2", "8"},
     "Area= 62.8319\r\nVolume= 54.4543\r\nRadius= 5.0000"},
    {"spherical zone from both chords and the height",
     kSphericalZone,
     {"6", "8", "1"},
     "Volume= 39.7936\r\nArea= 31.4159\r\nRadius= 5.0000"},
};

// Every row starts with the earlier answer in place, and the whole answer is compared. So each
// chosen formula replaces that answer, and the hexagon row with no box filled empties it. Example:
// arc 10 and radius 5 give an angle of 10/5 = 2 radians, shown as 114.5920 degrees, and an area of
// 10·5/2 = 25.
TEST_F(AreaVolumeTest, FilledBoxesChooseTheFormula) {
    for (const AnswerCase& c : kFilledBoxesChoose) {
        SCOPED_TRACE(c.why);
        // Rows such as the hexagon with a side of 0 show that a box holding 0 counts as filled
        // when the formula is chosen.
        form2& f = Calculate(c.shape, c.texts, kEarlierAnswer);
        EXPECT_EQ(f.txtAns.Text(), c.answer);
    }
}

// How typed texts are read and how values are written.
const AnswerCase kNumbers[] = {
    {"a box holding 12abc reads as 12", kCube, {"12abc"}, "Volume= 1728.0000"},
    {"a negative side is computed as it is", kSquare, {"-2"}, "Area= 4.0000\r\nDiagonal Length= -2.8280"},
    {"an inside radius larger than the outside one", kCircularRing, {"3", "5"}, "Area= -50.2655"},
    {"below half the last place is written as zero", kPrism, {"0.00004", "1"}, "Volume= 0.0000"},
    {"whole digits are never cut", kPrism, {"1234567.891", "1"}, "Volume= 1234567.8910"},
    {"an exact half goes to the even place", kPrism, {"0.00125", "1"}, "Volume= 0.0012"},
};

// Each row must produce an answer without any message box. Worked rows: 12abc is read as 12,
// giving 12³ = 1728. 0.00125 is an exact half at the fourth place, so it goes to the even digit,
// 0.0012.
TEST_F(AreaVolumeTest, ReadsAndWritesNumbers) {
    for (const AnswerCase& c : kNumbers) {
        SCOPED_TRACE(c.why);
        form2& f = Calculate(c.shape, c.texts);
        EXPECT_EQ(f.txtAns.Text(), c.answer);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// answerKept is true for checks that leave the earlier answer behind their message. It is false
// where the answer box is emptied.
struct RefusalCase {
    const char* why;
    int shape;
    BoxTexts texts;
    const char* message;
    bool answerKept;
};

const RefusalCase kRefusals[] = {
    {"common rule: one box empty", kCircularRing, {"3"}, kFillAll, false},
    {"common rule: a box holding 0", kTrapezium, {"4", "2", "3", "0", "1"}, kFillAll, false},
    {"common rule on a solid", kWedge, {"4", "3", "", "5"}, kFillAll, false},
    {"sector: three filled",
     kCircularSector,
     {"1", "2", "3"},
     "Error, Please fill only two data fields.",
     false},
    {"sector: one filled", kCircularSector, {"1"}, "Error, Please fill two data fields.", false},
    {"sector: angle and area",
     kCircularSector,
     {"", "", "30", "25"},
     "Error, Solution not possible with Angle and Area only.",
     false},
    {"sector: the first filled pair holds a 0 although radius and angle would do",
     kCircularSector,
     {"0", "5", "30"},
     "Please fill data fields with values greater than zero.",
     true},
    {"hexagon: two sizes",
     kHexagon,
     {"1", "2"},
     "Error, Please fill only one data field with a value greater than zero.",
     false},
    {"spandrel: both boxes",
     kSpandrel,
     {"1", "2"},
     "Error, Please fill only one data field with a value greater than zero.",
     false},
    {"hyperbola: a box empty",
     kHyperbola,
     {"4", "3", "2"},
     "Please fill all four data fields with values greater than zero.",
     true},
    {"polygon: all four",
     kPolygon,
     {"10", "8", "6", "5"},
     "Error, Please fill only three data fields.",
     false},
    {"polygon: two",
     kPolygon,
     {"10", "", "6"},
     "Error, Please fill three data fields with values greater than zero.",
     false},
    {"polygon: no number of sides",
     kPolygon,
     {"10", "8", "", "5"},
     "Error, Number of sides data must be entered.",
     false},
    {"right triangle: one box", kRightTriangle, {"3"}, "Error, Please fill two data fields.", false},
    {"right triangle: three boxes",
     kRightTriangle,
     {"3", "4", "5"},
     "Error, Please fill only two data fields.",
     true},
    {"right triangle: leg longer than the hypotenuse",
     kRightTriangle,
     {"5", "", "3"},
     "Error, Invalid input.",
     true},
    {"cone: one box", kCone, {"4"}, "Error, Please fill two data fields.", false},
    {"cone: three boxes", kCone, {"4", "3", "5"}, "Error, Please fill only two data fields.", false},
    {"cone: height and side", kCone, {"4", "", "5"}, "Error, Radius data must be entered.", false},
    {"cone: a side box holding 0 makes the height and side pair filled",
     kCone,
     {"4", "3", "0"},
     "Error, Radius data must be entered.",
     false},
    {"spherical sector: height over twice the radius",
     kSphericalSector,
     {"2", "4.0001"},
     "Error, Height greater than 2x the radius.",
     false},
    {"spherical segment: one box", kSphericalSegment, {"5"}, "Error, Insufficient data entered.", false},
    {"spherical segment: all three",
     kSphericalSegment,
     {"5", "2", "8"},
     "Error, Please fill only Radius and Height, or only Height and Chord.",
     false},
    {"spherical segment: radius and chord",
     kSphericalSegment,
     {"5", "", "8"},
     "Error, Please fill only Radius and Height, or only Height and Chord.",
     false},
    {"spherical segment: height over twice the radius",
     kSphericalSegment,
     {"1", "3"},
     "Error, Height greater than 2x the radius.",
     false},
    {"spherical zone: one box", kSphericalZone, {"", "", "3"}, "Error, Insufficient data entered.", false},
    {"spherical zone: all four",
     kSphericalZone,
     {"6", "8", "1", "5"},
     "Error, Please only fill data fields #1 & #2 & #3 OR #3 & #4.",
     false},
    {"spherical zone: height over twice the radius",
     kSphericalZone,
     {"", "", "3", "1"},
     "Error, Height greater than 2x the radius.",
     false},
    {"spherical zone: chord and radius",
     kSphericalZone,
     {"6", "", "", "5"},
     "Error, wrong data fields filled.",
     false},
};

// The log is cleared per case, so exactly one message is expected for each row, and its text is
// the shape's own. Example: a spherical sector height of 4.0001 is more than 2 × 2, so the height
// message appears.
TEST_F(AreaVolumeTest, RefusesWithTheShapesMessage) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        form2& f = Calculate(c.shape, c.texts, kEarlierAnswer);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtAns.Text(), c.answerKept ? kEarlierAnswer : "");
    }
}

// A step without a value: the trap's message, and the answer box emptied; never infinity or NaN.
const RefusalCase kNoValue[] = {
    {"squaring overflows", kSquare, {"1e200"}, kInvalidInput, false},
    {"three lengths that close no triangle", kAcuteTriangle, {"1", "2", "10"}, kInvalidInput, false},
    {"cone with the side shorter than the radius", kCone, {"", "5", "3"}, kInvalidInput, false},
    {"frustum of a pyramid with areas of opposite signs",
     kFrustumOfPyramid,
     {"6", "9", "-4"},
     kInvalidInput,
     false},
    {"spherical sector with a negative height", kSphericalSector, {"2", "-1"}, kInvalidInput, false},
    {"spherical segment with a negative height", kSphericalSegment, {"2", "-1"}, kInvalidInput, false},
    {"spherical zone from chords with a height of 0", kSphericalZone, {"6", "8", "0"}, kInvalidInput, false},
    {"hyperbola: logarithm of a negative number", kHyperbola, {"-4", "1", "2", "1"}, kInvalidInput, false},
    {"value too large for rounding to four places", kPrism, {"1e153", "1e152"}, kInvalidInput, false},
    {"an overflow that would come back as a harmless 0 angle",
     kCircularSector,
     {"1", "", "", "1e308"},
     kInvalidInput,
     false},
};

// Whatever the earlier answer was, a step without a value must empty the box and show only the
// trap's message. Worked row: arc 1 with area 1e308 gives a radius of 2·1e308/1, which overflows
// double. The angle from it would then be 1/∞ = 0, a plausible-looking answer, yet Invalid Input
// is required.
TEST_F(AreaVolumeTest, AStepWithoutAValueShowsInvalidInput) {
    for (const RefusalCase& c : kNoValue) {
        SCOPED_TRACE(c.why);
        // Worked row: the prism's 1e153·1e152 = 1e305 is still a double, but scaling it by 10⁴ to
        // round to four places would exceed the double range of about 1.8e308.
        boxes.ClearShown();
        form2& f = Calculate(c.shape, c.texts, kEarlierAnswer);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtAns.Text(), "");
    }
}

TEST_F(AreaVolumeTest, TorusVolumeSkipsTheRoundingStep) {
    // A volume near 2E+305 would overflow when scaled for rounding; written straight it is an answer,
    // while the area line beside it still takes the rounding step.
    form2& f = Calculate(kTorus, {"1000", "1e298"});
    EXPECT_TRUE(boxes.Shown().empty());
    const std::string& answer = f.txtAns.Text();
    const std::size_t volume = answer.find("\r\nVolume= ");
    ASSERT_NE(volume, std::string::npos);
    EXPECT_EQ(answer.substr(0, 12), "Area= 394784");
    EXPECT_EQ(answer.substr(volume + 10, 6), "197392");
    // 1.97392e305 has 306 digits before the point, followed by ".0000".
    EXPECT_EQ(answer.size() - (volume + 10), 306u + 5u);  // 306 whole digits, the point, four zeros
}

// The polygon shows its notice, titled IMPORTANT MESSAGE, before its answer and before the Invalid
// Input fault. A count message comes with no notice. Every box, notice or fault, carries the same
// flags value of 48.
TEST_F(AreaVolumeTest, PolygonWarnsBeforeItsAnswerOrItsFault) {
    const std::string kNoticeTitle = "IMPORTANT MESSAGE";
    const std::string kProgramMessage = "Program Message";
    const struct {
        const char* why;
        BoxTexts texts;
        std::vector<std::string> titles;
        std::vector<std::string> prompts;
    } cases[] = {
        {"an answer", {"10", "", "6", "5"}, {kNoticeTitle}, {kPolygonNotice}},
        {"a side longer than the outside diameter",
         {"10", "", "6", "25"},
         {kNoticeTitle, kProgramMessage},
         {kPolygonNotice, kInvalidInput}},
        {"an inside diameter larger than the outside one",
         {"8", "10", "6"},
         {kNoticeTitle, kProgramMessage},
         {kPolygonNotice, kInvalidInput}},
        {"no notice after a count message",
         {"10", "", "6"},
         {kProgramMessage},
         {"Error, Please fill three data fields with values greater than zero."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        Calculate(kPolygon, c.texts);
        EXPECT_EQ(Prompts(), c.prompts);
        std::vector<std::string> titles;
        for (const auto& box : boxes.Shown()) {
            titles.push_back(box.title);
            EXPECT_EQ(box.flags, 48);
        }
        EXPECT_EQ(titles, c.titles);
    }
}

}  // namespace
