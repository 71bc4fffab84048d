/*
 * Drives the polygon form without a screen: each case picks a shape, types into the three size
 * boxes and clicks calculate, then reads the boxes back. The tests check three things. A single
 * filled box yields the other two. Refusals leave every box exactly as typed. Only the picked
 * shape's picture is visible, and clear-all empties the boxes without changing the shape.
 */
#include <string>
#include <vector>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/circles/Polygons.h"
#include "geometry/circles/frmPolygons.h"
#include "tests/support/HeadlessTest.h"

namespace {

class frmPolygonsTest : public HeadlessTest {
  protected:
    // The shape is picked before anything is typed, so the calculation uses it. All three boxes
    // are typed on every call, so an empty string replaces text left over from an earlier case.
    frmPolygons& Calculate(int shape, const char* points, const char* flats, const char* flat) {
        auto& f = TheForm<frmPolygons>();
        f.cboShape.UserPick(shape);
        f.txtPol1.UserType(points);
        f.txtPol2.UserType(flats);
        f.txtPol3.UserType(flat);
        f.Command1.UserClick();
        return f;
    }
};

struct Case {
    const char* why;
    int shape;
    const char* given[3];  // across points, across flats, size of flat: one of them filled
    const char* shown[3];
};

// Computed values start with a blank unless negative and carry at most four decimals here, while
// the filled box keeps its text as typed. For a hexagon from flats 1, across points is 1 / cos 30°
// ≈ 1.1547 and the flat is tan 30° ≈ .5774.
const Case kCases[] = {
    {"square from flats: the flat is the typed text", kSquare, {"", "1", ""}, {" 1.4142", "1", "1"}},
    {"square from flats keeps the text as typed", kSquare, {"", "2.50", ""}, {" 3.5355", "2.50", "2.50"}},
    {"square from points", kSquare, {"1", "", ""}, {"1", " .7071", " .7071"}},
    {"square from a flat", kSquare, {"", "", "1"}, {" 1.4142", "1", "1"}},
    {"hexagon from flats", kHexagon, {"", "1", ""}, {" 1.1547", "1", " .5774"}},
    {"hexagon from points", kHexagon, {"1", "", ""}, {"1", " .866", " .5"}},
    {"hexagon from a flat", kHexagon, {"", "", "1"}, {" 2", " 1.7321", "1"}},
    {"octagon from flats", kOctagon, {"", "1", ""}, {" 1.0824", "1", " .4142"}},
    {"octagon from points", kOctagon, {"1", "", ""}, {"1", " .9239", " .3827"}},
    {"octagon from a flat", kOctagon, {"", "", "1"}, {" 2.6131", " 2.4142", "1"}},
    {"a negative size is computed by the same formulas", kHexagon, {"", "", "-1"}, {"-2", "-1.7321", "-1"}},
    {"a text without a number is size 0", kOctagon, {"x", "", ""}, {"x", " 0", " 0"}},
};

TEST_F(frmPolygonsTest, FillsTheTwoEmptyBoxes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& f = Calculate(c.shape, c.given[0], c.given[1], c.given[2]);
        EXPECT_EQ(f.txtPol1.Text(), c.shown[0]);
        EXPECT_EQ(f.txtPol2.Text(), c.shown[1]);
        EXPECT_EQ(f.txtPol3.Text(), c.shown[2]);
        // A successful calculation shows no message box.
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST_F(frmPolygonsTest, ComputedSizesUseTheUnroundedValue) {
    // With no decimal places every computed box is rounded to a whole number, so the flat reveals
    // whether the unrounded or the written across-points value was used.
    gDecPlace = 0;
    // Octagon from flats 1.3: across points 1.4071 is written 1, the flat .5385 comes from 1.4071
    // (from 1 it would be .3827 and be written 0).
    auto& f = Calculate(kOctagon, "", "1.3", "");
    EXPECT_EQ(f.txtPol1.Text(), " 1");
    EXPECT_EQ(f.txtPol3.Text(), " 1");
}

struct RefusedCase {
    const char* why;
    const char* given[3];
    const char* message;
};

// The last case overflows: 1.7e308 across flats times the square's factor of about 1.4142 leaves
// the double range.
TEST_F(frmPolygonsTest, RefusesAndChangesNoBox) {
    const RefusedCase cases[] = {
        {"nothing filled", {"", "", ""}, "Please fill one data field."},
        {"two filled", {"1", "", "1"}, "Please fill only one data field."},
        {"a blank fills a box", {"", " ", "1"}, "Please fill only one data field."},
        {"a size too large for the arithmetic",
         {"", "1.7e308", ""},
         "Error, No solution for the values entered."},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Earlier messages are cleared so that Prompts holds only this case's message.
        boxes.ClearShown();
        auto& f = Calculate(kSquare, c.given[0], c.given[1], c.given[2]);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtPol1.Text(), c.given[0]);
        EXPECT_EQ(f.txtPol2.Text(), c.given[1]);
        EXPECT_EQ(f.txtPol3.Text(), c.given[2]);
    }
}

// After a calculation all three boxes are filled, so a second click counts more than one filled
// box.
TEST_F(frmPolygonsTest, ASecondCalculateAsksForOneField) {
    auto& f = Calculate(kHexagon, "", "1", "");
    f.Command1.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Please fill only one data field."});
}

TEST_F(frmPolygonsTest, ShowsOnlyThePictureOfTheShape) {
    auto& f = TheForm<frmPolygons>();
    const struct {
        int shape;
        bool square, hex, oct;
    } cases[] = {
        {kSquare, true, false, false}, {kHexagon, false, true, false}, {kOctagon, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        f.cboShape.UserPick(c.shape);
        EXPECT_EQ(f.imgSquare.Visible(), c.square);
        EXPECT_EQ(f.imgHex.Visible(), c.hex);
        EXPECT_EQ(f.imgOct.Visible(), c.oct);
    }
}

// Clear-all empties the three boxes but leaves the picked hexagon and its picture in place.
TEST_F(frmPolygonsTest, OpensOnTheSquareAndClearAllKeepsTheShape) {
    auto& f = TheForm<frmPolygons>();
    EXPECT_EQ(f.cboShape.ListIndex(), kSquare);
    EXPECT_TRUE(f.imgSquare.Visible());
    EXPECT_FALSE(f.imgHex.Visible());
    Calculate(kHexagon, "1", "", "");
    f.Command2.UserClick();
    EXPECT_EQ(f.txtPol1.Text() + f.txtPol2.Text() + f.txtPol3.Text(), "");
    EXPECT_EQ(f.cboShape.ListIndex(), kHexagon);
    EXPECT_TRUE(f.imgHex.Visible());
}

}  // namespace
