/*
 * Exercises the cusp window in both modes. optCusp finds the cusp height from a step over, and
 * optStep finds the step over from a cusp height, each with the ball radius typed into txtRadCusp.
 * Before each case the answer box is preset to kEarlier, so each table row shows whether a refusal
 * kept it (the window's own input checks) or emptied it (no solution). The option buttons change
 * the caption of the known value but touch neither the entry nor the answer.
 */
#include <string>

#include "common/WindowOps.h"
#include "gauging/threads/frmCusp.h"
#include "gauging/threads/frmCuspImage.h"
#include "tests/support/HeadlessTest.h"

namespace {

class frmCuspTest : public HeadlessTest {
  protected:
    frmCusp& Calculate(bool findCusp, const char* known, const char* radius) {
        frmCusp& f = TheForm<frmCusp>();
        (findCusp ? f.optCusp : f.optStep).UserClick();
        f.txtStepOrCusp.UserType(known);
        f.txtRadCusp.UserType(radius);
        f.Command1.UserClick();
        return f;
    }
};

// The answer box holds this before each case: the window's own checks leave it, a refusal for want of
// any solution empties it.
const char* const kEarlier = "Cusp Height=  .1";

struct CuspCase {
    const char* why;
    bool findCusp;
    const char* known;
    const char* radius;
    const char* answer;
    const char* message;  // empty when the answer is written
};

// The expected values fit h = r − √(r² − (s/2)²). A step of .2 on radius .25 gives .25 − √.0525 =
// .0209, and a cusp of .0202 gives s = 2√(.0625 − .2298²) = .1969. The invalid-input check
// compares the known value with the diameter in both modes, so a cusp of .6 is stopped there,
// while .4 gets past it and then has no solution. Negative entries also get past the first check,
// but empty and zero entries do not.
const CuspCase kCases[] = {
    {"step over equal to the diameter leaves a cusp of the radius", true, ".5", ".25", "Cusp Height=  .25",
     ""},
    {"cusp from a step over", true, ".2", ".25", "Cusp Height=  .0209", ""},
    {"step over from a cusp height", false, ".0202", ".25", "Step Over=  .1969", ""},
    {"a cusp of the radius needs a step over of the diameter", false, ".25", ".25", "Step Over=  .5", ""},
    {"a cusp a rounding above the radius is the radius", false, ".25000000000000006", ".25", "Step Over=  .5",
     ""},
    {"a step over a rounding above the diameter is the diameter", true, ".5000000000000001", ".25",
     "Cusp Height=  .25", ""},
    {"step over beyond the diameter", true, ".51", ".25", kEarlier, "Error, Invalid input."},
    {"cusp beyond the diameter", false, ".6", ".25", kEarlier, "Error, Invalid input."},
    {"a ball cannot leave a cusp higher than its radius", false, ".4", ".25", "",
     "Error, No solution for the values entered."},
    {"a negative cusp has no step over", false, "-.1", ".25", "",
     "Error, No solution for the values entered."},
    {"a step over below minus the diameter", true, "-.6", "-.25", "",
     "Error, No solution for the values entered."},
    {"empty radius", true, ".2", "", kEarlier,
     "Error, Please fill both data fields with values greater than zero."},
    {"zero step over", true, "0", ".25", kEarlier,
     "Error, Please fill both data fields with values greater than zero."},
};

TEST_F(frmCuspTest, AnswersOrRefusesEachMode) {
    for (const CuspCase& c : kCases) {
        SCOPED_TRACE(c.why);
        // Clearing the shown boxes first makes LastPrompt empty for a row that shows no box.
        boxes.ClearShown();
        TheForm<frmCusp>().txtCuspAns.SetText(kEarlier);
        const frmCusp& f = Calculate(c.findCusp, c.known, c.radius);
        EXPECT_EQ(f.txtCuspAns.Text(), c.answer);
        EXPECT_EQ(LastPrompt(), c.message);
    }
}

TEST_F(frmCuspTest, TheOptionsChangeOnlyTheCaption) {
    frmCusp& f = Calculate(true, ".5", ".25");
    EXPECT_EQ(f.lblCuspOrStep.Caption(), "Step Over");
    // Switching mode relabels the entry as Cusp Height, yet the earlier answer and the typed .5
    // stay in place.
    f.optStep.UserClick();
    EXPECT_EQ(f.lblCuspOrStep.Caption(), "Cusp Height");
    EXPECT_EQ(f.txtCuspAns.Text(), "Cusp Height=  .25");
    EXPECT_EQ(f.txtStepOrCusp.Text(), ".5");
    f.optCusp.UserClick();
    EXPECT_EQ(f.lblCuspOrStep.Caption(), "Step Over");
    // Clearing empties all three boxes but keeps the cusp mode selected.
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtStepOrCusp, &f.txtRadCusp, &f.txtCuspAns})
        EXPECT_EQ(box->Text(), "");
    EXPECT_TRUE(f.optCusp.Value());
}

TEST_F(frmCuspTest, ImageShowsTheDiagram) {
    TheForm<frmCusp>().Command3.UserClick();
    EXPECT_TRUE(TheForm<frmCuspImage>().Visible());
}

}  // namespace
