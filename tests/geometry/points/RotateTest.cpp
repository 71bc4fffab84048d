/*
 * Drives the rotate-points window headlessly: each test types a new origin, an angle and a point
 * count into frmRotate, clicks its button, and answers every modal frmPointsRotate showing from a
 * queue of scripted entries before reading txtRotated. The modal hook set up in the fixture's
 * constructor takes one entry per showing and records the dialog's labels and box contents, so
 * tests can check numbering and emptied boxes as well as results. gOldPoints is a global read by
 * frmoldpoints; it keeps the raw typed texts and must outlive any one form. Case tables cover
 * rounding, zero signs, empty or non-numeric boxes and refused counts.
 */
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "forms/Runtime.h"
#include "geometry/points/PointRotation.h"
#include "geometry/points/frmPointsRotate.h"
#include "geometry/points/frmRotate.h"
#include "geometry/points/frmoldpoints.h"
#include "tests/support/HeadlessTest.h"

using forms::TheForm;

namespace {

// Holds the coordinates as raw text, not numbers, so tests can feed empty, non-numeric or oddly
// spaced input exactly as a user would type it.
struct TypedPoint {
    std::string x;
    std::string y;
};
// A point typed and confirmed with "Next Point", or nullopt: the dialog closed with its close box.
using Entry = std::optional<TypedPoint>;

class RotateTest : public HeadlessTest {
  protected:
    // gOldPoints is a global that survives unloading the forms, so it is emptied here to give each
    // test a clean start. Every modal showing is routed to PlayDialog; the reference dynamic_cast
    // throws std::bad_cast if any other form is shown modally.
    RotateTest() {
        gOldPoints = "";
        loop.OnModal([this](forms::Form& shown) { PlayDialog(dynamic_cast<frmPointsRotate&>(shown)); });
    }

    // Runs "Enter Points" with the new origin, the angle and the count, answering the dialog from entries.
    std::string Rotate(const char* x0, const char* y0, const char* degrees, const char* count,
                       const std::vector<Entry>& entries) {
        auto& f = TheForm<frmRotate>();
        f.txtXNewOrigin.UserType(x0);
        f.txtYNewOrigin.UserType(y0);
        f.txtRotateDeg.UserType(degrees);
        f.cboPoints.UserType(count);
        // The queue must be filled before the click, because the click shows the dialog once per
        // point and each showing takes one entry; anything left over afterwards means the form
        // asked for fewer points than scripted.
        pending.assign(entries.begin(), entries.end());
        f.Command1.UserClick();
        EXPECT_TRUE(pending.empty()) << pending.size() << " points were not asked for";
        return f.txtRotated.Text();
    }

    // Records the captions and box texts before touching the dialog, so they show the form's own
    // state at each showing. An empty queue is a failure, and the dialog is still unloaded so the
    // modal loop ends instead of waiting. A nullopt entry unloads without clicking Next Point,
    // which the close-box tests expect to count as a point at 0,0.
    void PlayDialog(frmPointsRotate& dialog) {
        shownLabels.push_back(dialog.lblPointNum.Caption() + "|" + dialog.lblX.Caption() + "|" +
                              dialog.lblY.Caption());
        shownBoxes.push_back(dialog.txtXtoShift.Text() + dialog.txtYtoShift.Text());
        if (pending.empty()) {
            ADD_FAILURE() << "the dialog asked for more points than expected";
            forms::UnloadForm(dialog);
            return;
        }
        const Entry entry = pending.front();
        pending.pop_front();
        if (!entry) {
            forms::UnloadForm(dialog);
            return;
        }
        dialog.txtXtoShift.UserType(entry->x);
        dialog.txtYtoShift.UserType(entry->y);
        dialog.Command1.UserClick();
    }

    // Filled by Rotate and drained from the front by PlayDialog, one entry per showing.
    std::deque<Entry> pending;
    std::vector<std::string> shownLabels;  // "lblPointNum|lblX|lblY" at each showing
    std::vector<std::string> shownBoxes;   // what the two boxes held at each showing
};

// One table row: the trace label, the four typed boxes, the dialog entries in order, and the exact
// txtRotated text expected.
struct Case {
    const char* why;
    const char* x0;
    const char* y0;
    const char* degrees;
    const char* count;
    std::vector<Entry> points;
    const char* answer;
};

TEST_F(RotateTest, PointsAreShiftedAndTurnedCounterclockwise) {
    // First row traced: the origin 1,2 moves 3,2 to 2,0; turning that 30 degrees counterclockwise
    // gives 2cos30 = 1.7321 and 2sin30 = 1. Positive values get a leading space while negatives
    // follow X or Y directly, and a leading zero is dropped, as in X-.866.
    const Case kCases[] = {
        {"shifted and turned 30 degrees",
         "1",
         "2",
         "30",
         "3",
         {TypedPoint{"3", "2"}, TypedPoint{"0", "2"}, TypedPoint{"1", "2"}},
         "X 1.7321 Y 1\r\nX-.866 Y-.5\r\nX 0 Y 0\r\n"},
        {"a quarter turn: cos 90 comes out as 0",
         "0",
         "0",
         "90",
         "3",
         {TypedPoint{"1", "0"}, TypedPoint{"0", "1"}, TypedPoint{"2", "3"}},
         "X 0 Y 1\r\nX-1 Y 0\r\nX-3 Y 2\r\n"},
        {"a pure shift", "5", "5", "0", "1", {TypedPoint{"7", "8"}}, "X 2 Y 3\r\n"},
        {"clockwise", "0", "0", "-90", "1", {TypedPoint{"1", "0"}}, "X 0 Y-1\r\n"},
        {"a half turn: negative zero is written 0",
         "0",
         "0",
         "180",
         "1",
         {TypedPoint{"0", "1"}},
         "X 0 Y-1\r\n"},
        {"empty boxes read as 0", "", "", "", "1", {TypedPoint{"1.23456", "-2"}}, "X 1.2346 Y-2\r\n"},
        {"letters read as 0", "0", "0", "0", "1", {TypedPoint{"1.5", "abc"}}, "X 1.5 Y 0\r\n"},
        {"a fractional count asks for the whole points below it",
         "0",
         "0",
         "0",
         "2.6",
         {TypedPoint{"1", "1"}, TypedPoint{"2", "2"}},
         "X 1 Y 1\r\nX 2 Y 2\r\n"},
    };
    // The rows share one fixture, so form state carries over between them; Rotate retypes every
    // box each time so no row depends on the one before.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Rotate(c.x0, c.y0, c.degrees, c.count, c.points), c.answer);
    }
    // No valid row may raise a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RotateTest, TheDialogIsNumberedAndEmptiedForEachPoint) {
    Rotate("0", "0", "0", "2", {TypedPoint{"1", "2"}, TypedPoint{"3", "4"}});
    // Each showing is numbered by its point, and both boxes are empty even though the previous
    // point was typed into them.
    EXPECT_EQ(shownLabels, (std::vector<std::string>{"Point # 1|X 1|Y 1", "Point # 2|X 2|Y 2"}));
    EXPECT_EQ(shownBoxes, (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(TheForm<frmPointsRotate>().Visible());
    EXPECT_EQ(TheForm<frmPointsRotate>().Caption(), "Points for Rotation");
}

TEST_F(RotateTest, OldPointsHoldTheTextsAsTyped) {
    Rotate("0", "0", "0", "2", {TypedPoint{"1.50", "abc"}, TypedPoint{"-0", " 2"}});
    // Old points are the texts as typed, each as " X <x> Y <y>\r\n", so "1.50", "abc", "-0" and
    // the leading space are kept unparsed.
    EXPECT_EQ(gOldPoints, " X 1.50 Y abc\r\n X -0 Y  2\r\n");
    TheForm<frmRotate>().Command2.UserClick();
    auto& old = TheForm<frmoldpoints>();
    EXPECT_TRUE(old.Visible());
    EXPECT_EQ(old.Caption(), "Old Points");
    EXPECT_EQ(old.Text1.Text(), " X 1.50 Y abc\r\n X -0 Y  2\r\n");
}

TEST_F(RotateTest, ClosingTheDialogCountsThePointAsZero) {
    // The closed second dialog yields X 0 Y 0 in the result and blank texts in gOldPoints, and the
    // third point is still asked for.
    EXPECT_EQ(Rotate("0", "0", "90", "3", {TypedPoint{"1", "0"}, std::nullopt, TypedPoint{"0", "1"}}),
              "X 0 Y 1\r\nX 0 Y 0\r\nX-1 Y 0\r\n");
    EXPECT_EQ(gOldPoints, " X 1 Y 0\r\n X  Y \r\n X 0 Y 1\r\n");
    EXPECT_EQ(shownBoxes, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(shownLabels.back(), "Point # 3|X 3|Y 3");
}

TEST_F(RotateTest, ClosingTheDialogOnTheLastPointStillListsEveryPoint) {
    // With origin 1,1 and no turn, the closed last point counts as 0,0 and becomes -1,-1, so both
    // lines are still written.
    EXPECT_EQ(Rotate("1", "1", "0", "2", {TypedPoint{"3", "3"}, std::nullopt}), "X 2 Y 2\r\nX-1 Y-1\r\n");
    EXPECT_FALSE(TheForm<frmPointsRotate>().Visible());
}

TEST_F(RotateTest, CountsThatAskForNoPoint) {
    struct CountCase {
        const char* why;
        const char* count;
        std::vector<std::string> messages;
    };
    const CountCase kCases[] = {
        {"zero", "0", {}},
        {"below one", ".9", {}},
        {"down to minus one half", "-.5", {}},
        {"letters", "abc", {}},
        {"below minus one half", "-.6", {"Error, # of points must be from 1 to 32767."}},
        {"a negative count", "-3", {"Error, # of points must be from 1 to 32767."}},
        {"beyond a 16-bit count", "32768", {"Error, # of points must be from 1 to 32767."}},
        {"rounds up beyond a 16-bit count", "32767.5", {"Error, # of points must be from 1 to 32767."}},
        {"in exponent form", "1e9", {"Error, # of points must be from 1 to 32767."}},
    };
    // Each row first runs a valid one-point rotation so that txtRotated and gOldPoints hold
    // something, then checks that the refused count empties both without showing the dialog.
    // Counts from -.5 up to below 1, and letters, are dropped silently; the rest raise the range
    // message.
    for (const CountCase& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        Rotate("0", "0", "0", "1", {TypedPoint{"1", "1"}});
        shownLabels.clear();
        EXPECT_EQ(Rotate("0", "0", "0", c.count, {}), "");
        EXPECT_TRUE(shownLabels.empty());
        EXPECT_EQ(gOldPoints, "");
        EXPECT_EQ(Prompts(), c.messages);
    }
}

TEST_F(RotateTest, PointsBeyondTheRangeOfNumbersAreRefused) {
    // The shift -1e308 from 1e308 overflows past the double range, so the answer is refused, yet
    // gOldPoints still holds the point: the typed text is stored before the calculation.
    EXPECT_EQ(Rotate("-1e308", "0", "0", "1", {TypedPoint{"1e308", "0"}}), "");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
    EXPECT_EQ(gOldPoints, " X 1e308 Y 0\r\n");
}

// The count starts at 3; stepping does not take it above 40 or below 0.
TEST_F(RotateTest, SpinnerStepsTheCountWithinItsRange) {
    auto& f = TheForm<frmRotate>();
    EXPECT_EQ(f.cboPoints.Text(), "3");
    f.UpDown1.UserUp();
    EXPECT_EQ(f.cboPoints.Text(), "4");
    f.cboPoints.UserType("40");
    f.UpDown1.UserUp();
    EXPECT_EQ(f.cboPoints.Text(), "40");
    f.cboPoints.UserType("0");
    f.UpDown1.UserDown();
    EXPECT_EQ(f.cboPoints.Text(), "0");
}

TEST_F(RotateTest, OldPointsOutliveTheWindow) {
    Rotate("0", "0", "0", "1", {TypedPoint{"4", "5"}});
    // Unloading frmRotate and fetching it again gives a fresh form with the default count and an
    // empty answer, while gOldPoints keeps the last run's point.
    forms::UnloadForm(TheForm<frmRotate>());
    auto& reopened = TheForm<frmRotate>();
    EXPECT_EQ(reopened.cboPoints.Text(), "3");
    EXPECT_EQ(reopened.txtRotated.Text(), "");
    reopened.Command2.UserClick();
    EXPECT_EQ(TheForm<frmoldpoints>().Text1.Text(), " X 4 Y 5\r\n");
}

// frmoldpoints takes its text when it opens: a later rotation does not change the open window, but
// after Command1 unloads it, opening it again shows the newer points.
TEST_F(RotateTest, OldPointsWindowShowsWhatWasHeldWhenOpened) {
    Rotate("0", "0", "0", "1", {TypedPoint{"4", "5"}});
    TheForm<frmRotate>().Command2.UserClick();
    Rotate("0", "0", "0", "1", {TypedPoint{"6", "7"}});
    auto& old = TheForm<frmoldpoints>();
    EXPECT_EQ(old.Text1.Text(), " X 4 Y 5\r\n");
    old.Command1.UserClick();
    EXPECT_FALSE(forms::IsLoaded(&old));
    TheForm<frmRotate>().Command2.UserClick();
    EXPECT_EQ(TheForm<frmoldpoints>().Text1.Text(), " X 6 Y 7\r\n");
}

}  // namespace
