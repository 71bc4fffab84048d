/*
 * Drives the countersink window headlessly: Calculate types the angle, diameter and depth boxes,
 * presses the calculate button, and the tests then read back the boxes or the last prompt. The
 * window solves for whichever box is left empty. The expected strings show the number format: a
 * leading space for a positive value and no leading zero. A refusal leaves the typed text alone,
 * and only the two count errors send the focus back to the diameter box, which FocusRecorder sees
 * by being attached as the form's view.
 */
#include <string>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/threads/frmCounterSink.h"
#include "gauging/threads/frmCounterView.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Records which control last asked for the input focus.
class FocusRecorder : public forms::FormView {
  public:
    // Only focus changes are kept, so the last control to take the focus wins, and an empty string
    // means no control asked.
    void ControlChanged(forms::Control& control, forms::Property property) override {
        if (property == forms::Property::Focus) focused = control.Name();
    }
    void FormChanged(forms::Property) override {}
    std::string focused;
};

class frmCounterSinkTest : public HeadlessTest {
  protected:
    // TheForm hands back the same form on every call, so text typed here replaces whatever an
    // earlier case left in the boxes.
    frmCounterSink& Calculate(const char* angle, const char* diameter, const char* depth) {
        frmCounterSink& f = TheForm<frmCounterSink>();
        f.txtAngle.UserType(angle);
        f.txtDiameter.UserType(diameter);
        f.txtDepth.UserType(depth);
        f.Command1.UserClick();
        return f;
    }
};

struct SolvedCase {
    const char* why;
    const char* angle;
    const char* diameter;
    const char* depth;
    const char* result;  // written into the empty box
};

const SolvedCase kSolved[] = {
    {"depth from angle and diameter", "90", ".5", "", " .25"},
    {"depth of a drill-point countersink", "118", ".5", "", " .1502"},
    {"a flat 180 degree countersink has no depth", "180", ".5", "", " 0"},
    {"nor has a wide one", "180", "90", "", " 0"},
    {"diameter from angle and depth", "82", "", ".25", " .4346"},
    {"angle: 44.99998 is rounded to 45 before doubling", "", ".5", ".25", " 90"},
    {"angle to one place", "", ".5", ".1", " 136.4"},
};

TEST_F(frmCounterSinkTest, WritesTheThirdValueIntoTheEmptyBox) {
    for (const SolvedCase& c : kSolved) {
        SCOPED_TRACE(c.why);
        frmCounterSink& f = Calculate(c.angle, c.diameter, c.depth);
        // An entry that was typed must come back unchanged, and the one that was empty must hold
        // the result.
        EXPECT_EQ(f.txtAngle.Text(), *c.angle ? c.angle : c.result);
        EXPECT_EQ(f.txtDiameter.Text(), *c.diameter ? c.diameter : c.result);
        EXPECT_EQ(f.txtDepth.Text(), *c.depth ? c.depth : c.result);
    }
    // No case in the table may raise a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(frmCounterSinkTest, TheDepthFollowsTheDecimalPlaces) {
    // Two places cut .1502 to .15, while a zero shows as a bare 0 with no trailing digits even at
    // six places.
    gDecPlace = 2;
    EXPECT_EQ(Calculate("118", ".5", "").txtDepth.Text(), " .15");
    gDecPlace = 6;
    EXPECT_EQ(Calculate("180", ".5", "").txtDepth.Text(), " 0");
}

struct RefusalCase {
    const char* why;
    const char* angle;
    const char* diameter;
    const char* depth;
    const char* message;
    bool backToDiameter;
};

// Only the two count errors set backToDiameter; value errors and errors with no solution leave the
// focus where it was.
const RefusalCase kRefusals[] = {
    {"three boxes filled", "90", ".5", ".25", "Please fill only two data fields.", true},
    {"one box filled", "90", "", "", "You must fill two data fields.", true},
    {"blanks count as filled and read 0", " ", ".5", "", "Error, Values must be greater than zero.", false},
    {"zero depth with an angle", "90", "", "0", "Error, Values must be greater than zero.", false},
    {"zero diameter with a depth", "", "0", ".25", "Error, Values must be greater than zero.", false},
    {"a 360 degree angle divides by a vanishing tangent", "360", ".5", "",
     "Error, No solution for the values entered.", false},
    {"a 180 degree angle multiplies by the tangent at its pole", "180", "", ".25",
     "Error, No solution for the values entered.", false},
    {"a slope beyond the range of a double", "", "1e-300", "1e300",
     "Error, No solution for the values entered.", false},
};

TEST_F(frmCounterSinkTest, RefusesAndLeavesTheBoxesAsTyped) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.why);
        FocusRecorder focus;
        // focus is a local of this iteration, so it is detached below before it goes out of scope.
        TheForm<frmCounterSink>().AttachView(&focus);
        frmCounterSink& f = Calculate(c.angle, c.diameter, c.depth);
        f.AttachView(nullptr);
        EXPECT_EQ(LastPrompt(), c.message);
        EXPECT_EQ(f.txtAngle.Text(), c.angle);
        EXPECT_EQ(f.txtDiameter.Text(), c.diameter);
        EXPECT_EQ(f.txtDepth.Text(), c.depth);
        EXPECT_EQ(focus.focused, c.backToDiameter ? "txtDiameter" : "");
    }
}

TEST_F(frmCounterSinkTest, ASecondCalculateFindsAllThreeFilled) {
    frmCounterSink& f = Calculate("90", ".5", "");
    // The first click filled the depth box, so this second click finds three boxes filled and
    // refuses; Command2 then empties all three.
    f.Command1.UserClick();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Please fill only two data fields."});
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtAngle, &f.txtDiameter, &f.txtDepth}) EXPECT_EQ(box->Text(), "");
}

TEST_F(frmCounterSinkTest, ImageShowsTheDiagram) {
    TheForm<frmCounterSink>().Command3.UserClick();
    EXPECT_TRUE(TheForm<frmCounterView>().Visible());
    EXPECT_EQ(TheForm<frmCounterView>().Image1.Picture(), "threads_countersink.svg");
}

}  // namespace
