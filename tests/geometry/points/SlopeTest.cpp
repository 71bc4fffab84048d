/*
 * Checks the incline-of-line window: Incline types two points into frmInclineOfLine, clicks
 * Command1 and returns the answer box, which lists the slope, both angles in decimal degrees and
 * in degrees-minutes-seconds, the slope length, the rise and the run. Only the slope carries a
 * sign; the angles, rise and run come out the same for a line mirrored left to right. Cases cover
 * horizontal and vertical lines, rounding of slope and length to gDecPlace, and refusals that must
 * empty the answer before their single message. A helper checks that Clear All empties every text
 * box on the form.
 */
#include <string>
#include <vector>

#include "common/Settings.h"
#include "forms/Runtime.h"
#include "geometry/points/frmInclineOfLine.h"
#include "tests/support/HeadlessTest.h"

using forms::TheForm;

namespace {

// Visits every control on the form; the dynamic_cast skips all that are not text boxes, and the
// box name is streamed so a failure says which box held text.
void ExpectEveryTextBoxEmpty(const forms::Form& form) {
    for (const forms::Control* control : form.Controls()) {
        if (const auto* box = dynamic_cast<const forms::TextBox*>(control)) {
            EXPECT_EQ(box->Text(), "") << box->Name();
        }
    }
}

class SlopeTest : public HeadlessTest {
  protected:
    // Retypes all four boxes on each call, so a result never depends on an earlier case.
    std::string Incline(const char* x1, const char* y1, const char* x2, const char* y2) {
        auto& f = TheForm<frmInclineOfLine>();
        f.txtXIncline1.UserType(x1);
        f.txtYIncline1.UserType(y1);
        f.txtXIncline2.UserType(x2);
        f.txtYIncline2.UserType(y2);
        f.Command1.UserClick();
        return f.txtInclineLineAns.Text();
    }
};

struct Case {
    const char* why;
    const char* x1;
    const char* y1;
    const char* x2;
    const char* y2;
    const char* answer;
};

TEST_F(SlopeTest, DescribesTheLineFromPoint1ToPoint2) {
    // First row traced: the rise is 3 and the run 4, so the slope is .75, atan .75 = 36.869898
    // degrees, and .869898 * 60 = 52.19 minutes with .19 * 60 = 12 seconds; Angle2 is 90 -
    // 36.869898 = 53.130102, and the length is sqrt(16 + 9) = 5.
    const Case kCases[] = {
        {"a 3-4-5 triangle", "0", "0", "4", "3",
         "Slope=  .75\r\nAngle1 DD=  36.869898\r\nAngle1 DMS= 36\xB0  52'  12\"\r\nAngle2 DD=  53.130102\r\n"
         "Angle2 DMS= 53\xB0  7'  48\"\r\nSlope Length=  5\r\nY (Rise)=  3\r\nX (Run)=  4"},
        {"only the slope keeps the sign", "0", "0", "-4", "3",
         "Slope= -.75\r\nAngle1 DD=  36.869898\r\nAngle1 DMS= 36\xB0  52'  12\"\r\nAngle2 DD=  53.130102\r\n"
         "Angle2 DMS= 53\xB0  7'  48\"\r\nSlope Length=  5\r\nY (Rise)=  3\r\nX (Run)=  4"},
        {"falling to the right, length rounded", "1", "1", "3", "0",
         "Slope= -.5\r\nAngle1 DD=  26.565051\r\nAngle1 DMS= 26\xB0  33'  54\"\r\nAngle2 DD=  63.434949\r\n"
         "Angle2 DMS= 63\xB0  26'  6\"\r\nSlope Length=  2.2361\r\nY (Rise)=  1\r\nX (Run)=  2"},
        {"45 degrees", "0", "0", "1", "1",
         "Slope=  1\r\nAngle1 DD=  45\r\nAngle1 DMS=  45\xB0  0'  0\"\r\nAngle2 DD=  45\r\n"
         "Angle2 DMS=  45\xB0  0'  0\"\r\nSlope Length=  1.4142\r\nY (Rise)=  1\r\nX (Run)=  1"},
        {"horizontal", "1", "2", "5", "2",
         "Slope=  0\r\nAngle1 DD=  0\r\nAngle1 DMS=  0\xB0  0'  0\"\r\nAngle2 DD=  90\r\n"
         "Angle2 DMS=  90\xB0  0'  0\"\r\nSlope Length=  4\r\nY (Rise)=  0\r\nX (Run)=  4"},
        {"horizontal to the left: negative zero slope", "0", "0", "-4", "0",
         "Slope=  0\r\nAngle1 DD=  0\r\nAngle1 DMS=  0\xB0  0'  0\"\r\nAngle2 DD=  90\r\n"
         "Angle2 DMS=  90\xB0  0'  0\"\r\nSlope Length=  4\r\nY (Rise)=  0\r\nX (Run)=  4"},
        {"rise and run are not rounded", "0", "0", "1.23456", "0",
         "Slope=  0\r\nAngle1 DD=  0\r\nAngle1 DMS=  0\xB0  0'  0\"\r\nAngle2 DD=  90\r\n"
         "Angle2 DMS=  90\xB0  0'  0\"\r\nSlope Length=  1.2346\r\nY (Rise)=  0\r\nX (Run)=  1.23456"},
        {"vertical: the length is the rise", "2", "1", "2", "5.12346",
         "Slope= Vertical\r\nAngle1 DD=  90\r\nAngle1 DMS=  90\xB0  0'  0\"\r\nAngle2 DD=  0\r\n"
         "Angle2 DMS=  0\xB0  0'  0\"\r\nSlope Length=  4.1235\r\nY (Rise)=  4.12346\r\nX (Run)=  0"},
        {"a short run far from the origin is not vertical", "1048576", "0", "1048576.000000476837158203125",
         "0.000000476837158203125",
         "Slope=  1\r\nAngle1 DD=  45\r\nAngle1 DMS=  45\xB0  0'  0\"\r\nAngle2 DD=  45\r\n"
         "Angle2 DMS=  45\xB0  0'  0\"\r\nSlope Length=  0\r\nY (Rise)=  .000000476837158203125\r\n"
         "X (Run)=  .000000476837158203125"},
        {"vertical downward", "2", "5", "2", "1",
         "Slope= Vertical\r\nAngle1 DD=  90\r\nAngle1 DMS=  90\xB0  0'  0\"\r\nAngle2 DD=  0\r\n"
         "Angle2 DMS=  0\xB0  0'  0\"\r\nSlope Length=  4\r\nY (Rise)=  4\r\nX (Run)=  0"},
    };
    // SCOPED_TRACE tags any failure with the row's label; no row may raise a message box.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Incline(c.x1, c.y1, c.x2, c.y2), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SlopeTest, SlopeAndLengthFollowTheDecimalPlaces) {
    // With two places the slope 1/3 shows as .33 and the length sqrt(10) = 3.1623 as 3.16, while
    // the angles keep six decimal places.
    gDecPlace = 2;
    EXPECT_EQ(
        Incline("1", "1", "4", "2"),
        "Slope=  .33\r\nAngle1 DD=  18.434949\r\nAngle1 DMS= 18\xB0  26'  6\"\r\nAngle2 DD=  71.565051\r\n"
        "Angle2 DMS= 71\xB0  33'  54\"\r\nSlope Length=  3.16\r\nY (Rise)=  1\r\nX (Run)=  3");
}

// The answer box shows "Calculating..." before the checks; every refusal empties it before its message.
TEST_F(SlopeTest, RefusalsEmptyTheAnswer) {
    // Squaring 1.7E+308 for the slope length overflows a double.
    const std::string huge = "17" + std::string(307, '0');  // 1.7E+308, the length overflows
    const Case kCases[] = {
        {"a comma as the decimal point", "1,5", "0", "4", "3", "Error, Invalid Input."},
        {"letters are named before an empty box", "abc", "", "4", "3", "Error, Invalid Input."},
        {"an empty box", "0", "0", "", "3", "Error, Please fill all data fields."},
        {"a slope length beyond the range of a double", "0", "0", huge.c_str(), huge.c_str(),
         "Error, No solution for the values entered."},
    };
    // Each row expects answersWhileShown to hold one entry, "", which shows that the answer box
    // was already empty when the message appeared.
    RecordAnswerWhileShown(TheForm<frmInclineOfLine>().txtInclineLineAns);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        answersWhileShown.clear();
        // A valid run first fills the answer box, so the refusal's emptying of it can be seen.
        Incline("0", "0", "4", "3");
        EXPECT_EQ(Incline(c.x1, c.y1, c.x2, c.y2), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.answer});
        EXPECT_EQ(answersWhileShown, std::vector<std::string>{""});
    }
}

TEST_F(SlopeTest, ClearAllEmptiesEveryBox) {
    // The answer is filled first so that Clear All has more than the typed boxes to empty.
    Incline("0", "0", "4", "3");
    auto& f = TheForm<frmInclineOfLine>();
    f.Command2.UserClick();
    ExpectEveryTextBoxEmpty(f);
}

}  // namespace
