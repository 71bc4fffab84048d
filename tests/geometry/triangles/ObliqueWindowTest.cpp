/*
 * Tests frmOblique as a user drives it. Calculate types the six boxes in a, b, c, A, B, C order
 * and clicks Calculate, and the window then hides its input controls and shows the answer box with
 * a result Done button. That button goes back to the input view with the inputs kept, and the
 * input Done closes the window. Each answer is compared whole, built from lines joined by CRLF. A
 * refusal shows one message over the result view and then returns to the input view with the
 * answer empty, and the Obl2 second-solution state must be empty after every calculation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "common/WindowOps.h"
#include "geometry/triangles/ObliqueTriangles.h"
#include "geometry/triangles/frmOblique.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Puts CRLF between lines and none after the last one. For example, {x, "", ""} gives x followed
// by two CRLFs, so a trailing pair of empty strings means the answer ends in one empty line.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        text += (first ? "" : "\r\n") + line;
        first = false;
    }
    return text;
}

// The notice shown, as the only prompt, before an answer that holds two triangles.
const char kTwoSolutions[] = "There are two solutions possible, both will be calculated.";
// The one message for every count or value problem in the six boxes: too many or too few, a zero,
// letters, a negative value or a blank.
const char kFillThree[] = "Error, Please fill three data fields with values greater than zero.";

// The six boxes in the order a, b, c, A, B, C.
using SixTexts = std::array<const char*, 6>;

class frmObliqueTest : public HeadlessTest {
  protected:
    // dms clicks the check box, and a click toggles it, so the box is ticked only on a window that
    // starts unticked. Tests that pass true close the window before the next call.
    frmOblique& Calculate(const SixTexts& texts, bool dms = false) {
        auto& f = TheForm<frmOblique>();
        if (dms) f.chkDMSObl.UserClick();
        forms::TextBox* boxes6[] = {&f.txtO_Side_a,  &f.txtO_Side_b,  &f.txtO_Side_c,
                                    &f.txtO_Angle_A, &f.txtO_Angle_B, &f.txtO_Angle_C};
        // All six boxes are typed, empty ones included, so text from an earlier case never stays
        // behind.
        for (int i = 0; i < 6; ++i) boxes6[i]->UserType(texts[i]);
        f.cmdOblCalc.UserClick();
        return f;
    }

    // Samples the controls on both sides of the swap: the answer box and result Done must be
    // shown, while input boxes, labels, the check box, Calculate and Clear must be hidden.
    static bool InResultView(const frmOblique& f) {
        return f.txtOblAns.Visible() && f.cmdOblDone.Visible() && !f.cmdODone.Visible() &&
               !f.txtO_Side_a.Visible() && !f.txtO_Angle_C.Visible() && !f.chkDMSObl.Visible() &&
               !f.lblOblSides.Visible() && !f.lblOblAngles.Visible() && !f.lbla.Visible() &&
               !f.lblCAng.Visible() && !f.cmdOblCalc.Visible() && !f.cmdOblClear.Visible();
    }
    // The reverse of InResultView, checking every box and label by name along with the input Done
    // button.
    static bool InInputView(const frmOblique& f) {
        return !f.txtOblAns.Visible() && !f.cmdOblDone.Visible() && f.cmdODone.Visible() &&
               f.txtO_Side_a.Visible() && f.txtO_Side_b.Visible() && f.txtO_Side_c.Visible() &&
               f.txtO_Angle_A.Visible() && f.txtO_Angle_B.Visible() && f.txtO_Angle_C.Visible() &&
               f.chkDMSObl.Visible() && f.lblOblSides.Visible() && f.lblOblAngles.Visible() &&
               f.lbla.Visible() && f.lblb.Visible() && f.lblc.Visible() && f.lblAAng.Visible() &&
               f.lblBAng.Visible() && f.lblCAng.Visible() && f.cmdOblCalc.Visible() &&
               f.cmdOblClear.Visible();
    }
};

// The triangle with sides 7, 8 and 9 (angles 48.189685, 58.411864 and 73.39845 to six places), solved
// from each set of three parts.
TEST_F(frmObliqueTest, EveryCaseSolvesItsTriangle) {
    struct Case {
        const char* why;
        SixTexts given;
        bool twoSolutions;
        std::string answer;
    };
    // Each given set comes from the 7, 8, 9 triangle rounded to six places, so the last digit of a
    // derived angle depends on which parts were given: B is 58.411864 in case 1 but 58.411865 in
    // case 2. A one-solution answer ends in an empty line. A two-solution answer puts an empty
    // line before the second block, whose values are four-place numbers and whose C line has no
    // DD.
    const Case kCases[] = {
        {"case 1: a, A, B, one solution",
         {"7", "", "", "48.189685", "58.411864", ""},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.398451", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328",
                "Perimeter=  24", "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "",
                ""})},
        {"case 2: a, b, C, one solution",
         {"7", "8", "", "", "", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411865", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 3: a, b, A, two solutions",
         {"7", "8", "", "48.189685", "", ""},
         true,
         Lines({"Side a=  7",
                "Side b=  8",
                "Side c=  9",
                "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"",
                "Angle B DD=  58.411864",
                "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.398451",
                "Angle C DMS= 73\xB0  23'  54\"",
                "Area=  26.8328",
                "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721",
                "Circumscribed Circle\xD8=  9.3915",
                "",
                "***Second Solution***",
                "Side a=  7",
                "Side b=  8",
                "Side c=  1.6667",
                "Angle A DD=  48.1897",
                "Angle A DMS= 48\xB0  11'  23\"",
                "Angle B DD=  121.5881",
                "Angle B DMS= 121\xB0  35'  17\"",
                "Angle C=  10.2222",
                "Angle C DMS= 10\xB0  13'  20\"",
                "Area=  4.969",
                "Perimeter=  16.6667",
                "Inscribed Circle\xD8=  1.1926",
                "Circumscribed Circle\xD8=  9.3915"})},
        {"case 4: a, b, c, one solution",
         {"7", "8", "9", "", "", ""},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 5: a, c, A, two solutions",
         {"7", "", "9", "48.189685", "", ""},
         true,
         Lines({"Side a=  7",
                "Side b=  8",
                "Side c=  9",
                "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"",
                "Angle B DD=  58.411865",
                "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845",
                "Angle C DMS= 73\xB0  23'  54\"",
                "Area=  26.8328",
                "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721",
                "Circumscribed Circle\xD8=  9.3915",
                "",
                "***Second Solution***",
                "Side a=  7",
                "Side b=  4",
                "Side c=  9",
                "Angle A DD=  48.1897",
                "Angle A DMS= 48\xB0  11'  23\"",
                "Angle B DD=  25.2088",
                "Angle B DMS= 25\xB0  12'  32\"",
                "Angle C=  106.6015",
                "Angle C DMS= 106\xB0  36'  6\"",
                "Area=  13.4164",
                "Perimeter=  20",
                "Inscribed Circle\xD8=  2.6833",
                "Circumscribed Circle\xD8=  9.3915"})},
        {"case 6: b, B, C, one solution",
         {"", "8", "", "", "58.411864", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189686",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 7: a, b, B, one solution",
         {"7", "8", "", "", "58.411864", ""},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.398451", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328",
                "Perimeter=  24", "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "",
                ""})},
        {"case 8: a, c, B, one solution",
         {"7", "", "9", "", "58.411864", ""},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.398451", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328",
                "Perimeter=  24", "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "",
                ""})},
        {"case 9: a, B, C, one solution",
         {"7", "", "", "", "58.411864", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189686",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 10: a, A, C, one solution",
         {"7", "", "", "48.189685", "", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411865", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 11: a, c, C, one solution",
         {"7", "", "9", "", "", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411865", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 12: b, c, A, one solution",
         {"", "8", "9", "48.189685", "", ""},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411865", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 13: b, c, B, two solutions",
         {"", "8", "9", "", "58.411864", ""},
         true,
         Lines({"Side a=  7",
                "Side b=  8",
                "Side c=  9",
                "Angle A DD=  48.189687",
                "Angle A DMS= 48\xB0  11'  23\"",
                "Angle B DD=  58.411864",
                "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.398449",
                "Angle C DMS= 73\xB0  23'  54\"",
                "Area=  26.8328",
                "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721",
                "Circumscribed Circle\xD8=  9.3915",
                "",
                "***Second Solution***",
                "Side a=  2.4286",
                "Side b=  8",
                "Side c=  9",
                "Angle A DD=  14.9866",
                "Angle A DMS= 14\xB0  59'  12\"",
                "Angle B DD=  58.4119",
                "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C=  106.6016",
                "Angle C DMS= 106\xB0  36'  6\"",
                "Area=  9.3093",
                "Perimeter=  19.4286",
                "Inscribed Circle\xD8=  1.9166",
                "Circumscribed Circle\xD8=  9.3915"})},
        {"case 14: b, A, B, one solution",
         {"", "8", "", "48.189685", "58.411864", ""},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.398451", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328",
                "Perimeter=  24", "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "",
                ""})},
        {"case 15: b, A, C, one solution",
         {"", "8", "", "48.189685", "", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411865", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 16: b, c, C, one solution",
         {"", "8", "9", "", "", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189686",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 17: c, A, B, one solution",
         {"", "", "9", "48.189685", "58.411864", ""},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.398451", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328",
                "Perimeter=  24", "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "",
                ""})},
        {"case 18: c, A, C, one solution",
         {"", "", "9", "48.189685", "", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189685",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411865", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
        {"case 19: c, B, C, one solution",
         {"", "", "9", "", "58.411864", "73.39845"},
         false,
         Lines({"Side a=  7", "Side b=  8", "Side c=  9", "Angle A DD=  48.189686",
                "Angle A DMS= 48\xB0  11'  23\"", "Angle B DD=  58.411864", "Angle B DMS= 58\xB0  24'  43\"",
                "Angle C DD=  73.39845", "Angle C DMS= 73\xB0  23'  54\"", "Area=  26.8328", "Perimeter=  24",
                "Inscribed Circle\xD8=  4.4721", "Circumscribed Circle\xD8=  9.3915", "", ""})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Cleared each round so that Prompts holds only this case's notice, if it has one.
        boxes.ClearShown();
        auto& f = Calculate(c.given);
        EXPECT_EQ(f.txtOblAns.Text(), c.answer);
        EXPECT_TRUE(InResultView(f));
        // Only the three two-solution cases may show the notice, and the others may show no
        // message box at all.
        EXPECT_EQ(Prompts(),
                  c.twoSolutions ? std::vector<std::string>{kTwoSolutions} : std::vector<std::string>{});
        // The window empties the second-solution text after building the answer, even when it has
        // written a second block from it.
        EXPECT_EQ(Obl2Text, "");
        EXPECT_EQ(Obl2Failed, 0);
        // Goes back to the input view, so the next Calculate types into visible boxes.
        f.cmdOblDone.UserClick();
    }
}

// Each letter keeps its given value; the angle opposite the other given side is the obtuse one.
TEST_F(frmObliqueTest, SecondTriangleKeepsTheLettersOfTheGivenParts) {
    struct Case {
        const char* why;
        SixTexts given;
        std::string secondBlock;
    };
    // Every row uses sides 5 and 8 with an angle of 30 opposite the 5. The angle opposite the 8
    // becomes the obtuse 126.8699, the third angle is 180 − 30 − 126.8699 = 23.1301, and the third
    // side is 3.9282 wherever its letter falls.
    const Case kCases[] = {
        {"baA: sides a, b and angle A",
         {"5", "8", "", "30", "", ""},
         Lines({"***Second Solution***", "Side a=  5", "Side b=  8", "Side c=  3.9282", "Angle A DD=  30",
                "Angle A DMS=  30\xB0  0'  0\"", "Angle B DD=  126.8699", "Angle B DMS= 126\xB0  52'  12\"",
                "Angle C=  23.1301", "Angle C DMS= 23\xB0  7'  48\"", "Area=  7.8564", "Perimeter=  16.9282",
                "Inscribed Circle\xD8=  1.8564", "Circumscribed Circle\xD8=  10"})},
        {"caA: sides a, c and angle A",
         {"5", "", "8", "30", "", ""},
         Lines({"***Second Solution***", "Side a=  5", "Side b=  3.9282", "Side c=  8", "Angle A DD=  30",
                "Angle A DMS=  30\xB0  0'  0\"", "Angle B DD=  23.1301", "Angle B DMS= 23\xB0  7'  48\"",
                "Angle C=  126.8699", "Angle C DMS= 126\xB0  52'  12\"", "Area=  7.8564",
                "Perimeter=  16.9282", "Inscribed Circle\xD8=  1.8564", "Circumscribed Circle\xD8=  10"})},
        {"abB: sides a, b and angle B",
         {"8", "5", "", "", "30", ""},
         Lines({"***Second Solution***", "Side a=  8", "Side b=  5", "Side c=  3.9282",
                "Angle A DD=  126.8699", "Angle A DMS= 126\xB0  52'  12\"", "Angle B DD=  30",
                "Angle B DMS=  30\xB0  0'  0\"", "Angle C=  23.1301", "Angle C DMS= 23\xB0  7'  48\"",
                "Area=  7.8564", "Perimeter=  16.9282", "Inscribed Circle\xD8=  1.8564",
                "Circumscribed Circle\xD8=  10"})},
        {"cbB: sides b, c and angle B",
         {"", "5", "8", "", "30", ""},
         Lines({"***Second Solution***", "Side a=  3.9282", "Side b=  5", "Side c=  8",
                "Angle A DD=  23.1301", "Angle A DMS= 23\xB0  7'  48\"", "Angle B DD=  30",
                "Angle B DMS=  30\xB0  0'  0\"", "Angle C=  126.8699", "Angle C DMS= 126\xB0  52'  12\"",
                "Area=  7.8564", "Perimeter=  16.9282", "Inscribed Circle\xD8=  1.8564",
                "Circumscribed Circle\xD8=  10"})},
        {"acC: sides a, c and angle C",
         {"8", "", "5", "", "", "30"},
         Lines({"***Second Solution***", "Side a=  8", "Side b=  3.9282", "Side c=  5",
                "Angle A DD=  126.8699", "Angle A DMS= 126\xB0  52'  12\"", "Angle B DD=  23.1301",
                "Angle B DMS= 23\xB0  7'  48\"", "Angle C=  30", "Angle C DMS=  30\xB0  0'  0\"",
                "Area=  7.8564", "Perimeter=  16.9282", "Inscribed Circle\xD8=  1.8564",
                "Circumscribed Circle\xD8=  10"})},
        {"bcC: sides b, c and angle C",
         {"", "8", "5", "", "", "30"},
         Lines({"***Second Solution***", "Side a=  3.9282", "Side b=  8", "Side c=  5",
                "Angle A DD=  23.1301", "Angle A DMS= 23\xB0  7'  48\"", "Angle B DD=  126.8699",
                "Angle B DMS= 126\xB0  52'  12\"", "Angle C=  30", "Angle C DMS=  30\xB0  0'  0\"",
                "Area=  7.8564", "Perimeter=  16.9282", "Inscribed Circle\xD8=  1.8564",
                "Circumscribed Circle\xD8=  10"})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& f = Calculate(c.given);
        const std::string& answer = f.txtOblAns.Text();
        // Searches for the empty line together with the header. Adding 4 skips the two CRLF pairs,
        // so the substring starts at the header itself.
        const std::size_t blockStart = answer.find("\r\n\r\n***Second Solution***");
        ASSERT_NE(blockStart, std::string::npos);
        // The second block must run to the very end of the answer, with no lines after it.
        EXPECT_EQ(answer.substr(blockStart + 4), c.secondBlock);
        f.cmdOblDone.UserClick();
    }
}

TEST_F(frmObliqueTest, AmbiguousCaseAnnouncesTwoSolutionsOverTheResultView) {
    // Collects the answer box text at each moment a message box appears.
    std::vector<std::string> backdrops;
    auto& f = TheForm<frmOblique>();
    // The callback also checks the view, so it shows whether the window had already switched when
    // the notice came up.
    boxes.OnShown([&](const forms::ShownBox&) {
        backdrops.push_back(f.txtOblAns.Text());
        EXPECT_TRUE(InResultView(f));
    });
    Calculate({"5", "8", "", "30", "", ""});
    EXPECT_EQ(Prompts(), std::vector<std::string>{kTwoSolutions});
    // One notice was shown while the answer box still read Calculating..., so it comes before the
    // answer is written and after the view has changed.
    EXPECT_EQ(backdrops, std::vector<std::string>{"Calculating..."});
    EXPECT_EQ(f.txtOblAns.Text(), Lines({"Side a=  5",
                                         "Side b=  8",
                                         "Side c=  9.9282",
                                         "Angle A DD=  30",
                                         "Angle A DMS=  30\xB0  0'  0\"",
                                         "Angle B DD=  53.130102",
                                         "Angle B DMS= 53\xB0  7'  48\"",
                                         "Angle C DD=  96.869898",
                                         "Angle C DMS= 96\xB0  52'  12\"",
                                         "Area=  19.8564",
                                         "Perimeter=  22.9282",
                                         "Inscribed Circle\xD8=  3.4641",
                                         "Circumscribed Circle\xD8=  10",
                                         "",
                                         "***Second Solution***",
                                         "Side a=  5",
                                         "Side b=  8",
                                         "Side c=  3.9282",
                                         "Angle A DD=  30",
                                         "Angle A DMS=  30\xB0  0'  0\"",
                                         "Angle B DD=  126.8699",
                                         "Angle B DMS= 126\xB0  52'  12\"",
                                         "Angle C=  23.1301",
                                         "Angle C DMS= 23\xB0  7'  48\"",
                                         "Area=  7.8564",
                                         "Perimeter=  16.9282",
                                         "Inscribed Circle\xD8=  1.8564",
                                         "Circumscribed Circle\xD8=  10"}));
    EXPECT_EQ(Obl2Text, "") << "emptied at the end of the calculation";
    EXPECT_EQ(Obl2Failed, 0);
    // The Obl2 numbers outlive the calculation: the stored second triangle keeps B = 180 − C − 30.
    EXPECT_DOUBLE_EQ(Obl2AngleB, 180 - Obl2AngleC - 30) << "the second triangle stays stored";
    EXPECT_NEAR(Obl2SideC, 3.9282, 5e-5);
}

// Triangles with one solution: no notice, no second block, and the answer ends in one empty line.
TEST_F(frmObliqueTest, OneSolutionEndsWithAnEmptyLine) {
    struct Case {
        const char* why;
        SixTexts given;
        std::string answer;
    };
    // In the first row a = 8 is longer than b = 5, so only the acute B fits. In the second row a =
    // b, and the other B of 150 would leave 0 degrees for C.
    const Case kCases[] = {
        {"a, b, A with the opposite side longer than the other",
         {"8", "5", "", "30", "", ""},
         Lines({"Side a=  8", "Side b=  5", "Side c=  11.9295", "Angle A DD=  30",
                "Angle A DMS=  30\xB0  0'  0\"", "Angle B DD=  18.209957", "Angle B DMS= 18\xB0  12'  36\"",
                "Angle C DD=  131.790043", "Angle C DMS= 131\xB0  47'  24\"", "Area=  14.9118",
                "Perimeter=  24.9295", "Inscribed Circle\xD8=  2.3926", "Circumscribed Circle\xD8=  16", "",
                ""})},
        {"a, b, A with the opposite side as long as the other",
         {"5", "5", "", "30", "", ""},
         Lines({"Side a=  5", "Side b=  5", "Side c=  8.6603", "Angle A DD=  30",
                "Angle A DMS=  30\xB0  0'  0\"", "Angle B DD=  30", "Angle B DMS=  30\xB0  0'  0\"",
                "Angle C DD=  120", "Angle C DMS=  120\xB0  0'  0\"", "Area=  10.8253", "Perimeter=  18.6603",
                "Inscribed Circle\xD8=  2.3205", "Circumscribed Circle\xD8=  10", "", ""})},
        {"a, b and the angle C between them",
         {"1", "1", "", "", "", "60"},
         Lines({"Side a=  1", "Side b=  1", "Side c=  1", "Angle A DD=  60", "Angle A DMS= 60\xB0  0'  0\"",
                "Angle B DD=  60", "Angle B DMS= 59\xB0  59'  60\"", "Angle C DD=  60",
                "Angle C DMS=  60\xB0  0'  0\"", "Area=  .433", "Perimeter=  3",
                "Inscribed Circle\xD8=  .5774", "Circumscribed Circle\xD8=  1.1547", "", ""})},
        {"three sides of a right triangle",
         {"3", "4", "5", "", "", ""},
         Lines({"Side a=  3", "Side b=  4", "Side c=  5", "Angle A DD=  36.869898",
                "Angle A DMS= 36\xB0  52'  12\"", "Angle B DD=  53.130102", "Angle B DMS= 53\xB0  7'  48\"",
                "Angle C DD=  90", "Angle C DMS=  90\xB0  0'  0\"", "Area=  6", "Perimeter=  12",
                "Inscribed Circle\xD8=  2", "Circumscribed Circle\xD8=  5", "", ""})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        auto& f = Calculate(c.given);
        EXPECT_EQ(f.txtOblAns.Text(), c.answer);
        EXPECT_TRUE(Prompts().empty());
        // Closes the result view and then the window, so each case opens a fresh window.
        f.cmdOblDone.UserClick();
        f.cmdODone.UserClick();
    }
}

TEST_F(frmObliqueTest, AreasFollowTheDecimalPlacesAndEverythingElseStaysFixed) {
    // Only the area lines round to gDecPlace: 19.8564 becomes 19.86. The perimeter, the angles and
    // the second block keep their own places.
    gDecPlace = 2;
    auto& f = Calculate({"5", "8", "", "30", "", ""});
    const std::string& answer = f.txtOblAns.Text();
    EXPECT_NE(answer.find("\r\nArea=  19.86\r\nPerimeter=  22.9282\r\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\r\nArea=  7.86\r\nPerimeter=  16.9282\r\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\r\nAngle B DD=  53.130102\r\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\r\nAngle B DD=  126.8699\r\n"), std::string::npos) << answer;
}

TEST_F(frmObliqueTest, SideEqualToTheHeightHasOneSolution) {
    // Here b × sin A = 2 × 0.5 = 1, which equals a, so only one triangle is possible and no notice
    // appears. B comes out as 89.999998 rather than 90, and C takes the rest.
    auto& f = Calculate({"1", "2", "", "30", "", ""});
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(
        f.txtOblAns.Text(),
        Lines({"Side a=  1", "Side b=  2", "Side c=  1.7321", "Angle A DD=  30",
               "Angle A DMS=  30\xB0  0'  0\"", "Angle B DD=  89.999998", "Angle B DMS= 89\xB0  59'  60\"",
               "Angle C DD=  60.000002", "Angle C DMS= 60\xB0  0'  0\"", "Area=  .866", "Perimeter=  4.7321",
               "Inscribed Circle\xD8=  .7321", "Circumscribed Circle\xD8=  2", "", ""}));
}

// With a = b = 1 and C given, A = B = (180 − C) / 2. Ticked, 30.3 means 30 degrees 30 minutes, so
// C = 30.5 and A = 74.75. Unticked, C = 30.3 and A = 74.85.
TEST_F(frmObliqueTest, ReadsAnglesInDegreesMinutesSecondsWhenTicked) {
    struct Case {
        const char* why;
        bool dms;
        std::string answer;
    };
    const Case kCases[] = {
        {"30.3 is 30 degrees 30 minutes", true,
         Lines({"Side a=  1", "Side b=  1", "Side c=  .5261", "Angle A DD=  74.75",
                "Angle A DMS= 74\xB0  45'  0\"", "Angle B DD=  74.75", "Angle B DMS= 74\xB0  44'  60\"",
                "Angle C DD=  30.5", "Angle C DMS= 30\xB0  30'  0\"", "Area=  .2538", "Perimeter=  2.5261",
                "Inscribed Circle\xD8=  .4018", "Circumscribed Circle\xD8=  1.0365", "", ""})},
        {"unticked 30.3 is decimal degrees", false,
         Lines({"Side a=  1", "Side b=  1", "Side c=  .5227", "Angle A DD=  74.85",
                "Angle A DMS= 74\xB0  51'  0\"", "Angle B DD=  74.85", "Angle B DMS= 74\xB0  50'  60\"",
                "Angle C DD=  30.3", "Angle C DMS= 30\xB0  18'  0\"", "Area=  .2523", "Perimeter=  2.5227",
                "Inscribed Circle\xD8=  .4", "Circumscribed Circle\xD8=  1.036", "", ""})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Only the first row ticks the box, and closing the window at the end of the round lets
        // the next row start unticked.
        auto& f = Calculate({"1", "1", "", "", "", "30.3"}, c.dms);
        EXPECT_EQ(f.txtOblAns.Text(), c.answer);
        f.cmdOblDone.UserClick();
        f.cmdODone.UserClick();
    }
}

TEST_F(frmObliqueTest, RefusesInTheOrderOfItsChecks) {
    struct Case {
        const char* why;
        SixTexts given;
        bool dms;
        const char* message;
    };
    // Rows follow the window's checks: the box count first, then three angles, then angle sums,
    // then each case's own range tests, and last the overflow rows, which answer No solution. A
    // ticked 0.00001 is refused just like a zero.
    const Case kCases[] = {
        {"four boxes filled", {"5", "8", "", "30", "60", ""}, false, kFillThree},
        {"only two boxes filled", {"5", "8", "", "", "", ""}, false, kFillThree},
        {"a fourth box holding a zero", {"5", "8", "0", "30", "", ""}, false, kFillThree},
        {"a third box holding letters", {"5", "8", "", "abc", "", ""}, false, kFillThree},
        {"a negative value", {"5", "-8", "", "30", "", ""}, false, kFillThree},
        {"a fourth box holding a blank", {"5", "8", " ", "30", "", ""}, false, kFillThree},
        {"three angles", {"", "", "", "60", "60", "60"}, false, "Error, Three angles cannot be entered."},
        {"a dd.mmss angle that is 0 degrees", {"5", "8", "", "0.00001", "", ""}, true, kFillThree},
        {"the angles leave nothing for the third",
         {"1", "", "", "100", "80", ""},
         false,
         "Error, Invalid Input"},
        {"the angles overshoot 180", {"", "", "1", "100", "90", ""}, false, "Error, Invalid Input"},
        {"the angle between two sides is flat", {"1", "1", "", "", "", "180"}, false, "Error, Invalid Input"},
        {"a vanishing angle between two sides",
         {"1", "2", "", "", "", "0.0000001"},
         false,
         "Error, Invalid Input."},
        {"sides too short to reach: case a, b, A",
         {"1", "3", "", "30", "", ""},
         false,
         "Error, Invalid Input"},
        {"the same ratio in case a, b, B", {"3", "1", "", "", "30", ""}, false, "Invalid Input"},
        {"the same ratio in case b, c, B", {"", "1", "3", "", "30", ""}, false, "Invalid Input"},
        {"a ratio that overflows is beyond 1, not at it",
         {"", "1e-300", "1e300", "", "30", ""},
         false,
         "Invalid Input"},
        {"a flat triangle of three sides", {"1", "2", "3", "", "", ""}, false, "Error, Invalid Input"},
        {"three sides that cannot meet", {"1", "2", "5", "", "", ""}, false, "Error, Invalid Input"},
        {"three sides on one line, the longest first",
         {"0.3", "0.1", "0.2", "", "", ""},
         false,
         "Error, Invalid Input"},
        {"three sides on one line, cos A a hair inside -1",
         {"3.3", "1.1", "2.2", "", "", ""},
         false,
         "Error, Invalid Input"},
        {"a right angle opposite the equal side makes it flat",
         {"4", "4", "", "90", "", ""},
         false,
         "invalid input"},
        {"a side of 0 between two sides",
         {"", "1", "1", "0.0000001", "", ""},
         false,
         "Error, Invalid Input."},
        {"a second triangle with a negative side",
         {"1", "1.08", "", "120", "", ""},
         false,
         "Error, Invalid Input"},
        {"enormous sides",
         {"1e200", "", "", "30", "60", ""},
         false,
         "Error, No solution for the values entered."},
        {"sides beyond the double range",
         {"1e300", "", "", "30", "60", ""},
         false,
         "Error, No solution for the values entered."},
        {"a vanishing angle opposite the given side",
         {"1e10", "", "", "1e-300", "60", ""},
         false,
         "Error, No solution for the values entered."},
        {"three sides whose squares overflow before the cosine test",
         {"1e200", "1e200", "1e200", "", "", ""},
         false,
         "Error, No solution for the values entered."},
        {"a second triangle whose sides overflow as a sum",
         {"", "1.7e308", "9e307", "", "", "7"},
         false,
         "Error, No solution for the values entered."},
        {"three sides whose Heron radicand overflows, though the sides do not",
         {"3e102", "4e102", "5e102", "", "", ""},
         false,
         "Error, No solution for the values entered."},
        {"a second triangle whose Heron radicand overflows",
         {"5e102", "8e102", "", "30", "", ""},
         false,
         "Error, No solution for the values entered."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        std::vector<std::string> backdrops;
        auto& f = TheForm<frmOblique>();
        // Records what the answer box held, and checks the view, at the moment the refusal
        // appears.
        boxes.OnShown([&](const forms::ShownBox&) {
            backdrops.push_back(f.txtOblAns.Text());
            EXPECT_TRUE(InResultView(f));
        });
        Calculate(c.given, c.dms);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        // Exactly one message box was shown, over the result view with an empty answer box.
        EXPECT_EQ(backdrops, std::vector<std::string>{""});
        // After the message the window is back on the input view, the answer is empty, and the
        // typed texts are untouched.
        EXPECT_TRUE(InInputView(f));
        EXPECT_EQ(f.txtOblAns.Text(), "");
        EXPECT_EQ(f.txtO_Side_b.Text(), c.given[1]);
        EXPECT_EQ(f.txtO_Angle_A.Text(), c.given[3]);
        EXPECT_EQ(Obl2Text, "");
        EXPECT_EQ(Obl2Failed, 0);
        // Removes the callback before backdrops goes out of scope at the end of the round, because
        // the callback holds a reference to it.
        boxes.OnShown(nullptr);
        // Closing the window also resets the tick left by the dms row.
        f.cmdODone.UserClick();
    }
}

TEST_F(frmObliqueTest, ResultDoneEmptiesTheAnswerAndKeepsTheInputs) {
    auto& f = Calculate({"3", "4", "5", "", "", ""});
    f.cmdOblDone.UserClick();
    EXPECT_TRUE(InInputView(f));
    EXPECT_EQ(f.txtOblAns.Text(), "");
    EXPECT_EQ(f.txtO_Side_c.Text(), "5");
    // Label6 and Line3(0) are not covered by InInputView, yet they too come back with the input
    // view.
    EXPECT_TRUE(f.Label6.Visible());
    EXPECT_TRUE(f.Line3(0).Visible());
}

TEST_F(frmObliqueTest, ClearAllEmptiesTheBoxesAndTheHiddenAnswer) {
    // Sides 1 and 3 with an angle of 30 are refused as too short to meet, so the window stays on
    // the input view with the box ticked.
    auto& f = Calculate({"1", "3", "", "30", "", ""}, true);
    ASSERT_TRUE(InInputView(f));
    // SetText fills the hidden answer box without a user edit.
    f.txtOblAns.SetText("Side a=  1");  // whatever the hidden answer box holds
    f.cmdOblClear.UserClick();
    for (const forms::TextBox* box : {&f.txtO_Side_a, &f.txtO_Side_b, &f.txtO_Side_c, &f.txtO_Angle_A,
                                      &f.txtO_Angle_B, &f.txtO_Angle_C, &f.txtOblAns})
        EXPECT_EQ(box->Text(), "") << box->Name();
    // Clear empties the boxes but leaves the DMS tick alone.
    EXPECT_EQ(f.chkDMSObl.Value(), 1);
}

TEST_F(frmObliqueTest, InputDoneClosesTheWindowAndItReopensEmpty) {
    auto& f = Calculate({"3", "4", "5", "", "", ""}, true);
    f.cmdOblDone.UserClick();
    f.cmdODone.UserClick();
    // After the input Done no form stays loaded.
    EXPECT_TRUE(LoadedForms().empty());
    auto& again = TheForm<frmOblique>();
    EXPECT_EQ(again.txtO_Side_a.Text(), "");
    // The reopened window starts unticked, although it was closed ticked.
    EXPECT_EQ(again.chkDMSObl.Value(), 0);
    EXPECT_TRUE(InInputView(again));
}

TEST_F(frmObliqueTest, TabVisitsTheSixBoxesThenTheButtons) {
    const auto& f = TheForm<frmOblique>();
    std::vector<const forms::Control*> stops;
    for (const forms::Control* control : f.Controls()) {
        const forms::ControlKind kind = control->Kind();
        // Only these three kinds count as tab stops here, so labels and lines are left out.
        if (kind == forms::ControlKind::TextBox || kind == forms::ControlKind::CommandButton ||
            kind == forms::ControlKind::CheckBox)
            stops.push_back(control);
    }
    // Sorts by TabIndex through a projection, leaving the controls in the order Tab visits them.
    std::ranges::sort(stops, {}, &forms::Control::TabIndex);
    std::vector<std::string> names;
    for (const forms::Control* control : stops) names.push_back(control->Name());
    // The six boxes come first in letter order, then the buttons and the check box, and the answer
    // box comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"txtO_Side_a", "txtO_Side_b", "txtO_Side_c", "txtO_Angle_A",
                                               "txtO_Angle_B", "txtO_Angle_C", "cmdOblClear", "cmdOblCalc",
                                               "cmdODone", "cmdOblDone", "chkDMSObl", "txtOblAns"}));
}

}  // namespace
