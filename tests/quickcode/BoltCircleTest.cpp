/*
 * Drives the bolt-circle window headlessly, the way a user would. The fixture types the diameter,
 * hole count, centre X and Y and start angle, sets the DMS tick to the wanted state, and clicks
 * Command1 to calculate. A RepaintProbe built with a reader of the answer box Text7 supplies
 * shown, calls and meanwhile. Through these the tests see what Text7 held while the window
 * repainted, count the repaints, and act on the window in the middle of one. The tests check a
 * wait message followed by the list, refusals in a fixed order that keep the earlier list,
 * re-entry and closing during a repaint, Clear All, and Help.
 */
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "quickcode/frmBoltCircle.h"
#include "tests/quickcode/RepaintProbe.h"
#include "tests/support/HeadlessTest.h"

namespace {

// A circle of diameter 3 around (1,1), starting at 3 o'clock: radius 1.5 gives X 2.5, 1.0, -0.5,
// 1.0 and Y 1.0, 2.5, 1.0, -0.5.
const std::string kFourHoles = " 1] X2.5Y1.0\r\n 2] X1.0Y2.5\r\n 3] X-0.5Y1.0\r\n 4] X1.0Y-0.5\r\n";

class frmBoltCircleTest : public HeadlessTest {
  protected:
    frmBoltCircle& Type(const char* diameter, const char* holes, const char* x, const char* y,
                        const char* angle, int dms = 0) {
        auto& f = TheForm<frmBoltCircle>();
        f.Text1.UserType(diameter);
        f.Text2.UserType(holes);
        f.Text3.UserType(x);
        f.Text4.UserType(y);
        f.Text5.UserType(angle);
        // A click toggles the tick, so it is clicked only when its value differs from dms; this
        // leaves it as asked whatever the last case left.
        if (f.chkDMSbc.Value() != dms) f.chkDMSbc.UserClick();
        return f;
    }

    frmBoltCircle& Calculate(const char* diameter, const char* holes, const char* x, const char* y,
                             const char* angle, int dms = 0) {
        auto& f = Type(diameter, holes, x, y, angle, dms);
        f.Command1.UserClick();
        return f;
    }

    RepaintProbe probe{[] { return TheForm<frmBoltCircle>().Text7.Text(); }};
};

TEST_F(frmBoltCircleTest, ShowsTheCountThenTheList) {
    auto& f = Calculate("3", "4", "1", "1", "0");
    // Exactly one intermediate text is seen, the wait message, before the list replaces it.
    EXPECT_EQ(probe.shown, std::vector<std::string>{"Please wait...\r\nCalculating 4 holes."});
    EXPECT_EQ(f.Text7.Text(), kFourHoles);
    EXPECT_TRUE(boxes.Shown().empty());

    f.chkNoNumbers.UserClick();
    f.Command1.UserClick();
    EXPECT_EQ(f.Text7.Text(), "X2.5Y1.0\r\nX1.0Y2.5\r\nX-0.5Y1.0\r\nX1.0Y-0.5\r\n");
    // Each calculation triggers one probe call.
    EXPECT_EQ(probe.calls, 2);
}

struct Case {
    const char* why;
    const char* holes;
    const char* angle;
    int dms;
    const char* waiting;
    const char* list;
};

// The wait line echoes the count as typed, leading blank included. The list uses the rounded
// count: 2.5 gives two holes spaced 144 degrees, the second at X = 1 + 1.5 cos 144 = -0.2135. In
// dd.mmss, 22.0322 is 22° 3' 22" = 22.0561°, giving X 2.3902; read as decimal degrees it gives
// 2.3905.
const Case kCases[] = {
    {"the count line repeats the count as typed", " 2.5", "0", 0, "Please wait...\r\nCalculating  2.5 holes.",
     " 1] X2.5Y1.0\r\n 2] X-0.2135Y1.8817\r\n"},
    {"a negative count passes every check and lists nothing", "-3", "0", 0,
     "Please wait...\r\nCalculating -3 holes.", ""},
    {"a start angle in dd.mmss", "1", "22.0322", 1, "Please wait...\r\nCalculating 1 holes.",
     " 1] X2.3902Y1.5633\r\n"},
    {"the same text in decimal degrees", "1", "22.0322", 0, "Please wait...\r\nCalculating 1 holes.",
     " 1] X2.3905Y1.5627\r\n"},
    {"359 itself passes", "1", "359", 0, "Please wait...\r\nCalculating 1 holes.", " 1] X2.4998Y0.9738\r\n"},
};

TEST_F(frmBoltCircleTest, ListsForEachKindOfEntry) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // shown is cleared per case so each case sees only its own wait message.
        probe.shown.clear();
        auto& f = Calculate("3", c.holes, "1", "1", c.angle, c.dms);
        EXPECT_EQ(probe.shown, std::vector<std::string>{c.waiting});
        EXPECT_EQ(f.Text7.Text(), c.list);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

struct Refused {
    const char* why;
    const char* diameter;
    const char* holes;
    const char* x;
    const char* y;
    const char* angle;
    int dms;
    const char* message;
};

const char kInvalidCoordinate[] = "Error, Invalid input in one of the coordinate fields";
const char kFillAllFive[] = "Please fill all five data fields.";
const char kAngleAbove359[] = "angle greater than 359 degrees.";
const char kHoleLimit[] = "Error, The hole pattern must hold from 1 to 32767 holes.";

const Refused kRefused[] = {
    {"a comma in X comes first, before the empty boxes", "", "", "1,5", "", "", 0, kInvalidCoordinate},
    {"a letter in Y", "3", "4", "1", "1a", "0", 0, kInvalidCoordinate},
    {"an empty X passes the coordinate check but not the next", "3", "4", "", "1", "0", 0, kFillAllFive},
    {"an empty start angle", "3", "4", "1", "1", "", 0, kFillAllFive},
    {"a zero diameter before a zero count", "0", "0", "1", "1", "0", 0,
     "Error, Diameter must be greater than zero."},
    {"a diameter of letters reads as zero", "abc", "4", "1", "1", "0", 0,
     "Error, Diameter must be greater than zero."},
    {"a zero count", "3", "0", "1", "1", "0", 0, "Error, # of holes must be greater than zero."},
    {"32767.5 rounds above the limit", "3", "32767.5", "1", "1", "0", 0, kHoleLimit},
    {"a count in exponent form", "3", "1e9", "1", "1", "0", 0, kHoleLimit},
    {"359.5 is over the limit", "3", "4", "1", "1", "359.5", 0, kAngleAbove359},
    {"the limit holds the typed number before any dd.mmss conversion", "3", "4", "1", "1", "359.3000", 1,
     kAngleAbove359},
    {"an angle over the limit is refused before its letters", "3", "4", "1", "1", "400x", 0, kAngleAbove359},
    {"letters in the angle", "3", "4", "1", "1", "45x", 0, "Error, Invalid input in the angle data field"},
    {"an exponent in the angle", "3", "4", "1", "1", "1e2", 0,
     "Error, Invalid input in the angle data field"},
    {"dd.mmss that converts to over 359", "3", "4", "1", "1", "358.9999", 1, kAngleAbove359},
};

TEST_F(frmBoltCircleTest, ChecksInOrderAndKeepsTheEarlierList) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.why);
        // Each case starts from a good four-hole list. The refusal must show exactly one message,
        // keep kFourHoles, and trigger no repaint, so no wait message is written.
        auto& f = Calculate("3", "4", "1", "1", "0");
        boxes.ClearShown();
        probe.calls = 0;
        Calculate(c.diameter, c.holes, c.x, c.y, c.angle, c.dms);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.Text7.Text(), kFourHoles);
        EXPECT_EQ(probe.calls, 0);
    }
}

TEST_F(frmBoltCircleTest, AHoleItCannotWriteEmptiesTheAnswer) {
    const struct {
        const char* why;
        const char* diameter;
        std::string centreX;
    } kUnwritable[] = {
        // The centre 1.5E+308, typed without an exponent.
        {"a hole beyond the double range", "1e308", "15" + std::string(307, '0')},
        {"305-digit words whose decimals would be noise", "1e305", "1"},
    };
    // With diameter 1e308 the radius is 5e307, so the first hole's X, 1.5e308 plus 5e307, lies
    // beyond the largest double.
    for (const auto& c : kUnwritable) {
        SCOPED_TRACE(c.why);
        Calculate("3", "4", "1", "1", "0");
        boxes.ClearShown();
        // Unlike the refused entries, a list that cannot be written shows the no-solution message
        // and empties Text7 instead of keeping the earlier list.
        auto& f = Calculate(c.diameter, "4", c.centreX.c_str(), "1", "0");
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
        EXPECT_EQ(f.Text7.Text(), "");
    }
}

TEST_F(frmBoltCircleTest, ASecondCalculateWhileRepaintingStartsNoSecondList) {
    // During the first repaint an over-limit count is typed and Calculate clicked. The
    // expectations show the nested click does nothing: no message appears, only one repaint
    // happens, and the first list stays.
    probe.meanwhile = [] {
        auto& f = TheForm<frmBoltCircle>();
        f.Text2.UserType("1e9");
        f.Command1.UserClick();
    };
    auto& f = Calculate("3", "4", "1", "1", "0");
    EXPECT_EQ(probe.calls, 1);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(f.Text7.Text(), kFourHoles);
}

// Records every text the answer box receives.
class AnswerWrites : public forms::FormView {
  public:
    // Keeps, in order, each new text of the control named Text7 and ignores every other change.
    void ControlChanged(forms::Control& control, forms::Property property) override {
        if (control.Name() == "Text7" && property == forms::Property::Text)
            writes.push_back(static_cast<forms::TextBox&>(control).Text());
    }
    void FormChanged(forms::Property) override {}
    std::vector<std::string> writes;
};

TEST_F(frmBoltCircleTest, ClosingTheWindowWhileRepaintingWritesNothingMore) {
    AnswerWrites view;
    TheForm<frmBoltCircle>().AttachView(&view);
    // After unloading during the repaint, the wait message must be the only text Text7 ever got:
    // no list, no message box, and no form left loaded.
    probe.meanwhile = [] { UnloadForm(TheForm<frmBoltCircle>()); };
    Calculate("3", "4", "1", "1", "0");
    EXPECT_EQ(view.writes, std::vector<std::string>{"Please wait...\r\nCalculating 4 holes."});
    EXPECT_TRUE(LoadedForms().empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(frmBoltCircleTest, ClearAllEmptiesTheBoxesAndKeepsTheTicks) {
    auto& f = Calculate("3", "4", "1", "1", "0");
    f.chkNoNumbers.UserClick();
    // Command2 empties all six boxes but no tick; chkDMSbc was already 0, and chkNoNumbers keeps
    // the 1 from the click above.
    f.Command2.UserClick();
    EXPECT_EQ(
        f.Text1.Text() + f.Text2.Text() + f.Text3.Text() + f.Text4.Text() + f.Text5.Text() + f.Text7.Text(),
        "");
    EXPECT_EQ(f.chkDMSbc.Value(), 0);
    EXPECT_EQ(f.chkNoNumbers.Value(), 1);
}

TEST_F(frmBoltCircleTest, HelpExplainsDmsEntryAndTheStartAngle) {
    // Command3 shows the help prompt about dd.mmss entry and the start angle.
    TheForm<frmBoltCircle>().Command3.UserClick();
    EXPECT_EQ(
        LastPrompt(),
        "If entering the angle in Degrees Minutes Seconds enter 22\xB0 3' 22\" as 22.0322 (always use a "
        "leading zero for minutes or seconds less than 10)\nA neg. or pos. start angle may be entered. (To "
        "start before or after 3 o'clock pos.)");
}

}  // namespace
