/*
 * Drives the grid window headlessly. Calculate types the start point, the hole counts along X and
 * Y and both steps, then clicks Command1. A RepaintProbe reading txtGridAns captures what the
 * answer box shows while the list is built, and can click again in the middle of it. The tests
 * cover the wait message and the list, refusals in order with the earlier list kept, a nested
 * click, Clear All, and Help.
 */
#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "quickcode/frmGrid.h"
#include "tests/quickcode/RepaintProbe.h"
#include "tests/support/HeadlessTest.h"

namespace {

// A 3 by 2 grid from (0,0) with steps 1 and .5: the first row runs X 0, 1, 2, and the second comes
// back 2, 1, 0 at Y 0.5.
const std::string kSixHoles =
    " 1] X0.0Y0.0\r\n 2] X1.0Y0.0\r\n 3] X2.0Y0.0\r\n 4] X2.0Y0.5\r\n 5] X1.0Y0.5\r\n 6] X0.0Y0.5\r\n";

class frmGridTest : public HeadlessTest {
  protected:
    frmGrid& Calculate(const char* x, const char* y, const char* holesX, const char* holesY,
                       const char* stepX, const char* stepY) {
        auto& f = TheForm<frmGrid>();
        f.txtX.UserType(x);
        f.txtY.UserType(y);
        f.txtHx.UserType(holesX);
        f.txtHy.UserType(holesY);
        f.txtXstep.UserType(stepX);
        f.txtYstep.UserType(stepY);
        f.Command1.UserClick();
        return f;
    }

    RepaintProbe probe{[] { return TheForm<frmGrid>().txtGridAns.Text(); }};
};

struct Case {
    const char* why;
    const char* holesX;
    const char* holesY;
    const char* waiting;
    const char* list;
};

// The count is holesX × holesY, written with a sign column (a blank when positive) and no full
// stop. 3 × 1.4 shows " 4.2", and the list still holds two rows of 3.
const Case kCases[] = {
    {"the count line writes the product with its sign column and no full stop", "3", "2",
     "Please wait...\r\nCalculating  6 holes", kSixHoles.c_str()},
    {"a fractional product as it is", "3", "1.4", "Please wait...\r\nCalculating  4.2 holes",
     kSixHoles.c_str()},
    {"a negative total lists nothing", "-3", "2", "Please wait...\r\nCalculating -6 holes", ""},
};

TEST_F(frmGridTest, ShowsTheCountThenTheList) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        probe.shown.clear();
        auto& f = Calculate("0", "0", c.holesX, c.holesY, "1", ".5");
        EXPECT_EQ(probe.shown, std::vector<std::string>{c.waiting});
        EXPECT_EQ(f.txtGridAns.Text(), c.list);
        EXPECT_TRUE(boxes.Shown().empty());
    }
    // The tick is set after the loop, so only this last calculation lists without numbers.
    auto& f = TheForm<frmGrid>();
    f.chkNoNumbers.UserClick();
    f.txtHx.UserType("2");
    f.txtHy.UserType("1");
    f.Command1.UserClick();
    EXPECT_EQ(f.txtGridAns.Text(), "X0.0Y0.0\r\nX1.0Y0.0\r\n");
}

struct Refused {
    const char* why;
    const char* x;
    const char* holesX;
    const char* holesY;
    const char* stepY;
    const char* message;
};

const char kInvalidData[] = "Error, one or more fields contain invalid data.";
const char kFillAll[] = "Please fill all data fields.";
const char kHoleLimit[] = "Error, The hole pattern must hold from 1 to 32767 holes.";

// A bad step is reported before empty boxes are, and a comma in X Start is refused the same way.
// The counts are not checked for characters, so "3x" with an empty Y count falls to the
// filled-fields check. The hole limit then refuses 0.4 per row, 200 × 200 = 40000, and 20000 × 0,
// whose two rows of 20000 would be written.
const Refused kRefused[] = {
    {"a letter in a step comes before the empty boxes", "", "", "", "1a", kInvalidData},
    {"a comma in X Start", "1,5", "3", "2", ".5", kInvalidData},
    {"the counts are not checked for letters", "0", "3x", "", ".5", kFillAll},
    {"an empty X Start", "", "3", "2", ".5", kFillAll},
    {"rows of no hole with holes to place", "0", "0.4", "5", ".5", kHoleLimit},
    {"more than 32767 holes", "0", "200", "200", ".5", kHoleLimit},
    {"no rows, but two rows of 20000", "0", "20000", "0", ".5", kHoleLimit},
    {"a count in exponent form", "0", "1e9", "1", ".5", kHoleLimit},
};

TEST_F(frmGridTest, ChecksInOrderAndKeepsTheEarlierList) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.why);
        auto& f = Calculate("0", "0", "3", "2", "1", ".5");
        boxes.ClearShown();
        probe.calls = 0;
        // Only X Start, the counts and the Y step vary; Y Start and the X step stay "0" and "1".
        Calculate(c.x, "0", c.holesX, c.holesY, "1", c.stepY);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txtGridAns.Text(), kSixHoles);
        EXPECT_EQ(probe.calls, 0);
    }
}

TEST_F(frmGridTest, ASecondCalculateWhileRepaintingStartsNoSecondList) {
    // A 0.4 X count would be refused if checked, yet no message appears and the six-hole list
    // stays.
    probe.meanwhile = [] {
        auto& f = TheForm<frmGrid>();
        f.txtHx.UserType("0.4");
        f.Command1.UserClick();
    };
    auto& f = Calculate("0", "0", "3", "2", "1", ".5");
    EXPECT_EQ(probe.calls, 1);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(f.txtGridAns.Text(), kSixHoles);
}

TEST_F(frmGridTest, ClearAllAndHelp) {
    auto& f = Calculate("0", "0", "3", "2", "1", ".5");
    f.chkNoNumbers.UserClick();
    // Command2 empties all seven boxes while the tick stays set; Command3 then shows the
    // step-direction help.
    f.Command2.UserClick();
    EXPECT_EQ(f.txtX.Text() + f.txtY.Text() + f.txtHx.Text() + f.txtHy.Text() + f.txtXstep.Text() +
                  f.txtYstep.Text() + f.txtGridAns.Text(),
              "");
    EXPECT_EQ(f.chkNoNumbers.Value(), 1);
    f.Command3.UserClick();
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"Enter negative or positive step values to set pattern direction."});
}

}  // namespace
