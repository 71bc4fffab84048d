/*
 * Drives the right-triangle window without a screen: a helper picks one of nine given-value pairs,
 * optionally ticks the DMS box, types two values and clicks Command1. The tests then check the
 * result text in field2747, the prompts raised and which controls are visible. Result and input
 * views are checked as two opposite visibility sets. Command3 or Command4 is clicked between loop
 * cases so each case starts from a known state. A last test opens both calculators from the
 * chooser window.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/triangles/RightTriangles.h"
#include "geometry/triangles/frmOblique.h"
#include "geometry/triangles/frmTrig.h"
#include "geometry/triangles/frmTrigMain.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Joins the lines with CRLF between them and none at the end, so a one-line list gives just that
// line and an empty list gives an empty string.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

class frmTrigTest : public HeadlessTest {
  protected:
    // The pair is picked before typing because the pick sets the box labels. chkDMS is toggled by
    // a click, so dms=true only ticks it when the form starts unticked, as a freshly opened form
    // does.
    frmTrig& Calculate(int pair, const std::string& one, const std::string& two, bool dms = false) {
        auto& f = TheForm<frmTrig>();
        f.popSides.UserPick(pair);
        if (dms) f.chkDMS.UserClick();
        f.txtSideOne.UserType(one);
        f.txtSideTwo.UserType(two);
        f.Command1.UserClick();
        return f;
    }

    // The two views are exact opposites: every control checked here is checked in the other helper
    // with its visibility flipped.
    static bool InResultView(const frmTrig& f) {
        return f.field2747.Visible() && f.Command3.Visible() && !f.txtSideOne.Visible() &&
               !f.txtSideTwo.Visible() && !f.popSides.Visible() && !f.chkDMS.Visible() &&
               !f.Command1.Visible() && !f.Command2.Visible() && !f.Command4.Visible();
    }
    static bool InInputView(const frmTrig& f) {
        return !f.field2747.Visible() && !f.Command3.Visible() && f.txtSideOne.Visible() &&
               f.txtSideTwo.Visible() && f.popSides.Visible() && f.chkDMS.Visible() && f.Command1.Visible() &&
               f.Command2.Visible() && f.Command4.Visible();
    }
};

TEST_F(frmTrigTest, EveryPairSolvesItsTriangle) {
    struct Case {
        const char* why;
        int pair;
        const char* one;
        const char* two;
        std::string answer;
    };
    // Worked example for the first case: side a=5 is the hypotenuse and side b=3, so side c =
    // sqrt(25-9) = 4. Area is 3*4/2 = 6. The inscribed figure is b+c-a = 3+4-5 = 2, and the
    // circumscribed figure equals side a, 5. In the second case, values below one print without a
    // leading zero, as ".5".
    const Case kCases[] = {
        {"side a & side b", 0, "5", "3",
         Lines({"side a=  5", "side b=  3", "side c=  4", "Angle B= 36\xB0  52'  12\"",
                "Angle C= 53\xB0  7'  48\"", "Angle B=  36.869898 Dec. Deg.", "Angle C=  53.130102 Dec. Deg.",
                "Perimeter=  12", "Area=  6", "Inscribed Circle\xD8=  2", "Circumscribed Circle\xD8=  5"})},
        {"side b & side c: whole-degree angles keep the blank before the DMS text", 1, "1", "1",
         Lines({"side a=  1.4142", "side b=  1", "side c=  1", "Angle B=  45\xB0  0'  0\"",
                "Angle C=  45\xB0  0'  0\"", "Angle B=  45 Dec. Deg.", "Angle C=  45 Dec. Deg.",
                "Perimeter=  3.4142", "Area=  .5", "Inscribed Circle\xD8=  .5858",
                "Circumscribed Circle\xD8=  1.4142"})},
        {"side c & side a: side c is typed first", 2, "3", "5",
         Lines({"side a=  5", "side b=  4", "side c=  3", "Angle B= 53\xB0  7'  48\"",
                "Angle C= 36\xB0  52'  12\"", "Angle B=  53.130102 Dec. Deg.",
                "Angle C=  36.869898 Dec. Deg.", "Perimeter=  12", "Area=  6", "Inscribed Circle\xD8=  2",
                "Circumscribed Circle\xD8=  5"})},
        {"Angle B & side a", 3, "30", "2",
         Lines({"side a=  2", "side b=  1", "side c=  1.7321", "Angle B=  30\xB0  0'  0\"",
                "Angle C=  60\xB0  0'  0\"", "Angle B=  30 Dec. Deg.", "Angle C=  60 Dec. Deg.",
                "Perimeter=  4.7321", "Area=  .866", "Inscribed Circle\xD8=  .7321",
                "Circumscribed Circle\xD8=  2"})},
        {"Angle B & side b", 4, "30", "1",
         Lines({"side a=  2", "side b=  1", "side c=  1.7321", "Angle B=  30\xB0  0'  0\"",
                "Angle C=  60\xB0  0'  0\"", "Angle B=  30 Dec. Deg.", "Angle C=  60 Dec. Deg.",
                "Perimeter=  4.7321", "Area=  .866", "Inscribed Circle\xD8=  .7321",
                "Circumscribed Circle\xD8=  2"})},
        {"Angle B & side c", 5, "60", "1",
         Lines({"side a=  2", "side b=  1.7321", "side c=  1", "Angle B=  60\xB0  0'  0\"",
                "Angle C=  30\xB0  0'  0\"", "Angle B=  60 Dec. Deg.", "Angle C=  30 Dec. Deg.",
                "Perimeter=  4.7321", "Area=  .866", "Inscribed Circle\xD8=  .7321",
                "Circumscribed Circle\xD8=  2"})},
        {"Angle C & side a", 6, "30", "2",
         Lines({"side a=  2", "side b=  1.7321", "side c=  1", "Angle B=  60\xB0  0'  0\"",
                "Angle C=  30\xB0  0'  0\"", "Angle B=  60 Dec. Deg.", "Angle C=  30 Dec. Deg.",
                "Perimeter=  4.7321", "Area=  .866", "Inscribed Circle\xD8=  .7321",
                "Circumscribed Circle\xD8=  2"})},
        {"Angle C & side b", 7, "60", "1",
         Lines({"side a=  2", "side b=  1", "side c=  1.7321", "Angle B=  30\xB0  0'  0\"",
                "Angle C=  60\xB0  0'  0\"", "Angle B=  30 Dec. Deg.", "Angle C=  60 Dec. Deg.",
                "Perimeter=  4.7321", "Area=  .866", "Inscribed Circle\xD8=  .7321",
                "Circumscribed Circle\xD8=  2"})},
        {"Angle C & side c: both sides from the rounded angle B", 8, "30", "1",
         Lines({"side a=  2", "side b=  1.7321", "side c=  1", "Angle B=  60\xB0  0'  0\"",
                "Angle C=  30\xB0  0'  0\"", "Angle B=  60 Dec. Deg.", "Angle C=  30 Dec. Deg.",
                "Perimeter=  4.7321", "Area=  .866", "Inscribed Circle\xD8=  .7321",
                "Circumscribed Circle\xD8=  2"})},
    };
    // Each case must solve with no prompt. The window stays loaded across cases and only goes back
    // to the input view through Command3.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& f = Calculate(c.pair, c.one, c.two);
        EXPECT_EQ(f.field2747.Text(), c.answer);
        EXPECT_TRUE(InResultView(f));
        EXPECT_TRUE(Prompts().empty());
        f.Command3.UserClick();
    }
}

TEST_F(frmTrigTest, RefusesInTheOrderOfItsChecks) {
    struct Case {
        const char* why;
        int pair;
        const char* one;
        const char* two;
        bool dms;
        const char* message;
    };
    const Case kCases[] = {
        {"an empty box", 0, "", "3", false, "Error, Values must be greater than zero"},
        {"zero", 4, "30", "0", false, "Error, Values must be greater than zero"},
        {"a negative value", 1, "-1", "1", false, "Error, Values must be greater than zero"},
        {"no leading number", 1, "abc", "1", false, "Error, Values must be greater than zero"},
        {"zero comes before the side order", 0, "0", "5", false, "Error, Values must be greater than zero"},
        {"side a below side b", 0, "3", "5", false, "Error, Side a cannot be less than or equal to Side b."},
        {"side a equal to side b", 0, "5", "5", false,
         "Error, Side a cannot be less than or equal to Side b."},
        {"side c above side a", 2, "5", "3", false, "Error, Side a cannot be less than or equal to Side c."},
        {"side c equal to side a", 2, "4", "4", false,
         "Error, Side a cannot be less than or equal to Side c."},
        {"an angle of 90", 3, "90", "1", false, "Error, Angle equal  or greater than 90 degrees"},
        {"an angle above 90", 8, "120", "1", false, "Error, Angle equal  or greater than 90 degrees"},
        {"the typed dd.mmss text is checked as a number", 5, "90", "1", true,
         "Error, Angle equal  or greater than 90 degrees"},
        {"dd.mmss 89.6 is 90 degrees", 4, "89.6", "1", true,
         "Error, Angle equal  or greater than 90 degrees"},
        {"dd.mmss 0.00001 is no angle", 6, "0.00001", "1", true, "Error, Values must be greater than zero"},
        {"a side pair ignores the DMS box", 1, "89.6", "1", true, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Clearing the shown boxes lets the size check below count only this case's message box.
        boxes.ClearShown();
        auto& f = Calculate(c.pair, c.one, c.two, c.dms);
        EXPECT_EQ(LastPrompt(), c.message);
        // An empty expected message means the case must raise no prompt at all, as in the last
        // case, where a side pair solves even with DMS ticked.
        if (*c.message != '\0') {
            EXPECT_TRUE(InInputView(f));
            EXPECT_EQ(f.txtSideOne.Text(), c.one);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].title, "Program Message");
            EXPECT_EQ(boxes.Shown()[0].flags, 48);
        }
        // Command4 closes the window, so the next case reopens it with DMS unticked and the
        // default pair.
        f.Command4.UserClick();
    }
}

TEST_F(frmTrigTest, ReadsTheAngleInDegreesMinutesSeconds) {
    // "36.5212" read as dd.mmss is 36 deg 52 min 12 sec, which is 36 + 52/60 + 12/3600 = 36.87
    // degrees. With side a=10, side b = 10*cos(36.87) = 8 and side c = 6.
    auto& f = Calculate(6, "36.5212", "10", true);
    EXPECT_EQ(
        f.field2747.Text(),
        Lines({"side a=  10", "side b=  8", "side c=  6", "Angle B= 53\xB0  7'  48\"",
               "Angle C= 36\xB0  52'  12\"", "Angle B=  53.13 Dec. Deg.", "Angle C=  36.87 Dec. Deg.",
               "Perimeter=  24", "Area=  24", "Inscribed Circle\xD8=  4", "Circumscribed Circle\xD8=  10"}));
    // The angle is stored in decimal degrees in a module value that can be read after solving.
    EXPECT_EQ(RtAngleC, 36.87);
}

TEST_F(frmTrigTest, RoundsSidesToTheDecimalPlacesAndAnglesToSix) {
    // With two places, sqrt(49-4) = 6.7082 shows as 6.71. asin(2/7) = 16.6015495 rounds at six
    // places to 16.601550, printed as 16.60155 without the trailing zero.
    gDecPlace = 2;
    auto& f = Calculate(0, "7", "2");
    EXPECT_EQ(f.field2747.Text(),
              Lines({"side a=  7", "side b=  2", "side c=  6.71", "Angle B= 16\xB0  36'  6\"",
                     "Angle C= 73\xB0  23'  54\"", "Angle B=  16.60155 Dec. Deg.",
                     "Angle C=  73.39845 Dec. Deg.", "Perimeter=  15.71", "Area=  6.71",
                     "Inscribed Circle\xD8=  1.71", "Circumscribed Circle\xD8=  7"}));
}

TEST_F(frmTrigTest, TypedOverListSolvesNothing) {
    auto& f = TheForm<frmTrig>();
    // Typing free text into the pair list leaves no pick, so the form refuses and keeps the labels
    // of pair 0.
    f.popSides.UserType("my own pair");
    f.txtSideOne.UserType("5");
    f.txtSideTwo.UserType("3");
    f.Command1.UserClick();
    EXPECT_EQ(LastPrompt(), "Error, Please select the two given values.");
    EXPECT_TRUE(InInputView(f));
    EXPECT_EQ(f.lblSideOne.Caption(), "a");
}

TEST_F(frmTrigTest, ValuesBeyondTheNumberRangeGiveNoAnswer) {
    struct Case {
        const char* why;
        int pair;
        const char* one;
        const char* two;
    };
    // The first case squares 1e200, which passes the double range. The second divides by the sine
    // of a 1e-300 degree angle. In both cases no result text is written.
    const Case kCases[] = {
        {"the hypotenuse of enormous sides", 1, "1e200", "1e200"},
        {"a side from the sine of a vanishing angle", 4, "1e-300", "1e10"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& f = Calculate(c.pair, c.one, c.two);
        EXPECT_EQ(LastPrompt(), "Error, No solution for the values entered.");
        EXPECT_TRUE(InInputView(f));
        EXPECT_EQ(f.field2747.Text(), "");
    }
}

TEST_F(frmTrigTest, PairNamesTheSymbolsOfTheTwoBoxes) {
    const char* kSymbols[][2] = {{"a", "b"}, {"b", "c"}, {"c", "a"}, {"B", "a"}, {"B", "b"},
                                 {"B", "c"}, {"C", "a"}, {"C", "b"}, {"C", "c"}};
    auto& f = TheForm<frmTrig>();
    EXPECT_EQ(f.popSides.ListIndex(), 0);
    EXPECT_EQ(f.popSides.ListCount(), 9);
    // Going down from 8 makes pair 0 a real change from pair 1, so its labels come from the pick
    // and not from the form's starting state.
    for (int pair = 8; pair >= 0; --pair) {
        SCOPED_TRACE(f.popSides.List(pair));
        f.popSides.UserPick(pair);
        EXPECT_EQ(f.lblSideOne.Caption(), kSymbols[pair][0]);
        EXPECT_EQ(f.lblSideTwo.Caption(), kSymbols[pair][1]);
    }
}

TEST_F(frmTrigTest, ResultDoneReturnsToTheInputAsTyped) {
    auto& f = Calculate(0, "5", "3");
    f.Command3.UserClick();
    EXPECT_TRUE(InInputView(f));
    EXPECT_EQ(f.field2747.Text(), "");
    EXPECT_EQ(f.txtSideOne.Text(), "5");
    EXPECT_EQ(f.txtSideTwo.Text(), "3");
    EXPECT_TRUE(f.lblSideOne.Visible());
    EXPECT_TRUE(f.Label9.Visible());
}

TEST_F(frmTrigTest, InputDoneClosesTheWindowAndItReopensAfresh) {
    // Command3 first returns to the input view, because Command4 belongs to that view.
    auto& f = Calculate(4, "30", "1", true);
    f.Command3.UserClick();
    f.Command4.UserClick();
    EXPECT_TRUE(LoadedForms().empty());
    auto& again = TheForm<frmTrig>();
    EXPECT_EQ(again.popSides.ListIndex(), 0);
    EXPECT_EQ(again.lblSideOne.Caption(), "a");
    EXPECT_EQ(again.txtSideOne.Text(), "");
    EXPECT_EQ(again.chkDMS.Value(), 0);
    // Pair 4 with angle B 30 and side b 1 gives side a = 1/sin(30) = 2, and that value is still
    // there after the window closes.
    EXPECT_EQ(RtSideA, 2) << "the module values outlive the window";
}

TEST_F(frmTrigTest, ClearAllEmptiesOnlyTheTwoBoxes) {
    auto& f = TheForm<frmTrig>();
    f.popSides.UserPick(5);
    f.chkDMS.UserClick();
    f.txtSideOne.UserType("30");
    f.txtSideTwo.UserType("2");
    // Command2 empties only the two text boxes. The pair pick and the DMS tick stay as they were.
    f.Command2.UserClick();
    EXPECT_EQ(f.txtSideOne.Text(), "");
    EXPECT_EQ(f.txtSideTwo.Text(), "");
    EXPECT_EQ(f.popSides.ListIndex(), 5);
    EXPECT_EQ(f.chkDMS.Value(), 1);
}

class frmTrigMainTest : public HeadlessTest {};

TEST_F(frmTrigMainTest, OpensBothCalculatorsAndStaysOpen) {
    auto& chooser = TheForm<frmTrigMain>();
    ShowForm(chooser);
    // Command1 and Command2 open one calculator each, and the chooser stays visible after both
    // clicks.
    chooser.Command1.UserClick();
    chooser.Command2.UserClick();
    EXPECT_TRUE(TheForm<frmTrig>().Visible());
    EXPECT_TRUE(TheForm<frmOblique>().Visible());
    EXPECT_TRUE(chooser.Visible());
    EXPECT_TRUE(forms::ShowFormByName("frmTrigMain"));
}

}  // namespace
