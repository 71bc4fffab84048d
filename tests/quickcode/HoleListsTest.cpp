/*
 * Tests the list builders behind both windows. BoltCircleList and GridHoleList return hole
 * positions as CR LF lines, or nullopt when the count or a coordinate cannot be listed.
 * GridLineCount predicts how many lines the grid list will have, with nullopt for the same walks.
 * The global gDecPlace sets how many decimal places coordinates show. The fixture resets it to 4
 * before and after each test because the cases change it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/Settings.h"
#include "quickcode/HoleLists.h"

namespace {

// The lines of a list, each without its CR LF; a list whose last line lacks CR LF gets a marker line.
std::vector<std::string> Lines(const std::string& list) {
    // Splits at each kNewLine; an empty list gives no lines.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = list.find(kNewLine, from)) != std::string::npos; from = at + kNewLine.size())
        lines.push_back(list.substr(from, at - from));
    // A trailing piece without CR LF becomes a visible marker line instead of passing as an
    // ordinary last line.
    if (from != list.size()) lines.push_back("<no CR LF at the end: " + list.substr(from) + ">");
    return lines;
}

class HoleListsTest : public ::testing::Test {
  protected:
    HoleListsTest() { gDecPlace = 4; }
    ~HoleListsTest() override { gDecPlace = 4; }
};

struct BoltCase {
    const char* why;
    double diameter, holes, centreX, centreY, start;
    std::int16_t noNumbers;
    int places;
    std::vector<std::string> lines;
};

// Hole 2's X, 1 + 1.5 cos 90°, is a hair above 1 in doubles and still prints 1.0 at 4 places. A
// negative diameter makes the radius negative, so hole 1 lands at X 1 - 1.5 = -0.5.
const BoltCase kBoltCases[] = {
    {"four holes from 3 o'clock; the second X is a hair above 1 and shows 1.0",
     3,
     4,
     1,
     1,
     0,
     0,
     4,
     {" 1] X2.5Y1.0", " 2] X1.0Y2.5", " 3] X-0.5Y1.0", " 4] X1.0Y-0.5"}},
    {"without numbers no line starts with a blank",
     3,
     4,
     1,
     1,
     0,
     1,
     4,
     {"X2.5Y1.0", "X1.0Y2.5", "X-0.5Y1.0", "X1.0Y-0.5"}},
    {"a negative diameter puts each hole across the centre",
     -3,
     4,
     1,
     1,
     0,
     0,
     4,
     {" 1] X-0.5Y1.0", " 2] X1.0Y-0.5", " 3] X2.5Y1.0", " 4] X1.0Y2.5"}},
    {"2.5 holes make 2 (half to even), spaced 360 / 2.5 = 144 degrees",
     3,
     2.5,
     1,
     1,
     0,
     0,
     4,
     {" 1] X2.5Y1.0", " 2] X-0.2135Y1.8817"}},
    {"a negative start angle starts below 3 o'clock", 3, 1, 0, 0, -45, 0, 4, {" 1] X1.0607Y-1.0607"}},
    {"six places show in full",
     2,
     3,
     0,
     0,
     0,
     0,
     6,
     {" 1] X1.0Y0.0", " 2] X-0.5Y0.866025", " 3] X-0.5Y-0.866025"}},
    {"no places: -0.49999... rounds to zero with no minus sign, -0.50000...3 to -1",
     2,
     3,
     0,
     0,
     0,
     1,
     0,
     {"X1.0Y0.0", "X0.0Y1.0", "X-1.0Y-1.0"}},
    {"a count that rounds to zero gives the empty list", 3, 0.4, 0, 0, 0, 0, 4, {}},
    {"a negative count gives the empty list", 3, -3, 0, 0, 0, 0, 4, {}},
    {"a count far below zero gives the empty list", 3, -1e9, 0, 0, 0, 0, 4, {}},
};

TEST_F(HoleListsTest, BoltCircleLines) {
    for (const BoltCase& c : kBoltCases) {
        SCOPED_TRACE(c.why);
        gDecPlace = static_cast<std::int16_t>(c.places);
        const std::optional<std::string> list =
            BoltCircleList(c.diameter, c.holes, c.centreX, c.centreY, c.start, c.noNumbers);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(Lines(*list), c.lines);
    }
}

// With 32767 holes on radius 1, the last one sits one step short of 360°, at Y = sin(-2π/32767) ≈
// -0.00019, which rounds to -0.0002.
TEST_F(HoleListsTest, BoltCircleOfTheLargestCountClosesTheCircle) {
    const std::optional<std::string> list = BoltCircleList(2, kMostHoles, 0, 0, 0, 0);
    ASSERT_TRUE(list.has_value());
    const std::vector<std::string> lines = Lines(*list);
    ASSERT_EQ(lines.size(), 32767u);
    EXPECT_EQ(lines.back(), " 32767] X1.0Y-0.0002");
}

struct RefusedBolt {
    const char* why;
    double diameter, holes, centreX;
};

// 32767.5 rounds half to even to 32768, one over the largest count. A diameter of 2e11 puts X at
// 1e11, which needs 12 whole digits plus 4 places, more than the 15 digits a double carries.
const RefusedBolt kRefusedBolts[] = {
    {"32767.5 rounds to the even 32768", 3, 32767.5, 0},
    {"a count in the millions", 3, 1e9, 0},
    {"a hole beyond the double range", 1e308, 4, 1.5e308},
    {"305-digit words whose decimals would be noise", 1e305, 4, 0},
    {"a hole at X 1E11 has no exact fourth place", 2e11, 4, 0},
};

TEST_F(HoleListsTest, BoltCircleRefusesWhatCannotBeListed) {
    for (const RefusedBolt& c : kRefusedBolts) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(BoltCircleList(c.diameter, c.holes, c.centreX, 0, 0, 0), std::nullopt);
    }
}

struct GridCase {
    const char* why;
    double holesX, holesY, stepX, stepY;
    std::int16_t noNumbers;
    int places;
    std::vector<std::string> lines;
};

// The 2-place case shows each position is the previous rounded position plus the step. 0.33 +
// 0.33333 rounds to 0.66, then 0.99, whereas three raw steps, 0.99999, would print 1.0.
const GridCase kGridCases[] = {
    {"three by two: the second row runs back",
     3,
     2,
     1,
     0.5,
     0,
     4,
     {" 1] X0.0Y0.0", " 2] X1.0Y0.0", " 3] X2.0Y0.0", " 4] X2.0Y0.5", " 5] X1.0Y0.5", " 6] X0.0Y0.5"}},
    {"without numbers", 2, 2, 1, 0.5, 1, 4, {"X0.0Y0.0", "X1.0Y0.0", "X1.0Y0.5", "X0.0Y0.5"}},
    {"negative steps run towards smaller X and Y",
     2,
     3,
     -1,
     -0.5,
     0,
     4,
     {" 1] X0.0Y0.0", " 2] X-1.0Y0.0", " 3] X-1.0Y-0.5", " 4] X0.0Y-0.5", " 5] X0.0Y-1.0", " 6] X-1.0Y-1.0"}},
    {"one row stops after its forward run", 3, 1, 1, 0.5, 1, 4, {"X0.0Y0.0", "X1.0Y0.0", "X2.0Y0.0"}},
    {"no rows (total 0) still gives a forward and a backward row",
     2,
     0,
     1,
     0.5,
     1,
     4,
     {"X0.0Y0.0", "X1.0Y0.0", "X1.0Y0.5", "X0.0Y0.5"}},
    {"3 by 1.4 (total 4) gives two full rows of 3",
     3,
     1.4,
     1,
     0.5,
     1,
     4,
     {"X0.0Y0.0", "X1.0Y0.0", "X2.0Y0.0", "X2.0Y0.5", "X1.0Y0.5", "X0.0Y0.5"}},
    {"2.5 by 2 (rows of 2, total 5) runs a pair of rows past the total",
     2.5,
     2,
     1,
     0.5,
     1,
     4,
     {"X0.0Y0.0", "X1.0Y0.0", "X1.0Y0.5", "X0.0Y0.5", "X0.0Y1.0", "X1.0Y1.0", "X1.0Y1.5", "X0.0Y1.5"}},
    {"each rounded position is the base of the next step: no rounding builds up",
     4,
     2,
     0.33333,
     0.5,
     1,
     2,
     {"X0.0Y0.0", "X0.33Y0.0", "X0.66Y0.0", "X0.99Y0.0", "X0.99Y0.5", "X0.66Y0.5", "X0.33Y0.5", "X0.0Y0.5"}},
    {"six places", 2, 1, 0.1234567, 0, 1, 6, {"X0.0Y0.0", "X0.123457Y0.0"}},
    {"negative row length with a negative total: nothing to list", -3, 2, 1, 1, 0, 4, {}},
    {"no holes at all", 0, 0, 1, 1, 0, 4, {}},
};

TEST_F(HoleListsTest, GridLinesRowByRow) {
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.why);
        gDecPlace = static_cast<std::int16_t>(c.places);
        const std::optional<std::string> list =
            GridHoleList(0, 0, c.holesX, c.holesY, c.stepX, c.stepY, c.noNumbers);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(Lines(*list), c.lines);
        // GridLineCount must predict exactly the number of lines listed.
        EXPECT_EQ(GridLineCount(c.holesX, c.holesY), static_cast<int>(c.lines.size()));
    }
}

TEST_F(HoleListsTest, GridStartsAtTheStartPoint) {
    // The start point is added to every hole: -1.25 + 0.5 = -0.75.
    EXPECT_EQ(GridHoleList(-1.25, 2, 2, 1, 0.5, 1, 0), " 1] X-1.25Y2.0\r\n 2] X-0.75Y2.0\r\n");
}

struct RefusedGrid {
    const char* why;
    double holesX, holesY;
};

// For the 1.09 case, 30000 × 1.09 = 32700. One row of 30000 falls short of that, so a second row
// would be needed, making 60000 lines.
const RefusedGrid kRefusedGrids[] = {
    {"rows of no hole never reach a total of 2", 0.4, 5},
    {"rows of a negative count never reach a positive total", -3, -2},
    {"200 by 200 is beyond 32767", 200, 200},
    {"total 0, but two rows of 20000 would be written", 20000, 0},
    {"a pair of rows of 30000 overshoots a total of 32700", 30000, 1.09},
    {"a row longer than the counter", 1e9, 1e-9},
    {"a product beyond the double range", 1e200, 1e200},
};

TEST_F(HoleListsTest, GridRefusesEndlessAndOverlongWalks) {
    for (const RefusedGrid& c : kRefusedGrids) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GridLineCount(c.holesX, c.holesY), std::nullopt);
        EXPECT_EQ(GridHoleList(0, 0, c.holesX, c.holesY, 1, 1, 0), std::nullopt);
    }
}

TEST_F(HoleListsTest, GridOfTheLargestCountIsListedInFull) {
    // 181 × 181 = 32761 is the largest square grid within the limit. The row count is odd, so the
    // last row runs forward and ends at X180 Y180.
    const std::optional<std::string> list = GridHoleList(0, 0, 181, 181, 1, 1, 0);
    ASSERT_TRUE(list.has_value());
    const std::vector<std::string> lines = Lines(*list);
    ASSERT_EQ(lines.size(), 32761u);
    EXPECT_EQ(lines.back(), " 32761] X180.0Y180.0");
    // A single row of kMostHoles is counted as exactly that many lines.
    EXPECT_EQ(GridLineCount(kMostHoles, 1), kMostHoles);
}

TEST_F(HoleListsTest, GridRefusesACoordinateItCannotWrite) {
    // The second hole, 1e308 plus the 1.5e308 step, lies beyond the double range.
    EXPECT_EQ(GridHoleList(1e308, 0, 2, 1, 1.5e308, 0, 0), std::nullopt);
    // The last hole below 10^(15 - places) is listed; the next one, a step further, would show a last
    // place beyond the fifteen digits a double carries. With no places the list still writes one.
    const struct {
        int places;
        double lastX;
        const char* list;
    } kLimits[] = {{4, 99999999999, "X99999999999.0Y0.0\r\n"},
                   {6, 999999999, "X999999999.0Y0.0\r\n"},
                   {0, 99999999999999, "X99999999999999.0Y0.0\r\n"}};
    for (const auto& c : kLimits) {
        SCOPED_TRACE(c.places);
        gDecPlace = static_cast<std::int16_t>(c.places);
        // One hole writes lastX alone. With two, the second hole at lastX + 1 reaches the limit,
        // e.g. 10^11 at 4 places, and the list is refused.
        EXPECT_EQ(GridHoleList(c.lastX, 0, 1, 1, 1, 0, 1), c.list);
        EXPECT_EQ(GridHoleList(c.lastX, 0, 2, 1, 1, 0, 1), std::nullopt);
    }
}

}  // namespace
