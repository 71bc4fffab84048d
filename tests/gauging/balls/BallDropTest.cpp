/*
 * Checks the ball-gauging calculations called directly: BallDropCalc for the countersink answers,
 * BallAngleLength, BallChamferDia, MinBallForChamfer and MinMaxBallSize. Each call returns a
 * BallAnswer, and its message list and answer text are compared exactly, down to the blank before
 * positive values and the CR LF or line-feed joins. The cases sit in tables that loops run with
 * SCOPED_TRACE naming each one. Two tests set gDecPlace to 2 to show that the answer text follows
 * that setting while the angle-length message keeps four places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Settings.h"
#include "gauging/balls/BallDrop.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Messages = std::vector<std::string>;
// The expected message list for a case that answers without raising any message.
const Messages kNone;
// The one message the tables expect when a case has no answer; each such case also expects empty
// text.
const Messages kNoSolution = {"Error, No solution for the values entered."};

// Adds nothing to HeadlessTest, so every TEST_F here gets that fixture's setup and teardown.
class BallDropTest : public HeadlessTest {};

// One BallDropCalc call together with the messages and text it must produce; why is shown by
// SCOPED_TRACE, so a failing row can be identified.
struct CountersinkCase {
    const char* why;
    // Passed to BallDropCalc in this order; the rows use A as the angle per side in degrees, B as
    // the ball, D as the sharp corner or drop, T as the thru hole (0 for none) and H as the
    // measured drop used for hole depth.
    double A, B, D, T, H;
    // One of the kFind constants, which picks the quantity the first answer line solves for.
    int find;
    Messages messages;
    // The whole answer, CR LF between lines; it is empty when the case is refused.
    const char* text;
};

// Values worked by hand from the cross-section of ball and cone (41 degrees per side is an 82-degree
// countersink).
const CountersinkCase kCountersinkCases[] = {
    {"ball drop from a sharp corner: no zero before the point, a blank before positive values", 41, .5, .6,
     .25, 0, kFindBallDrop, kNone,
     "Ball Drop=  .286\r\nBest Ball=  .2734\r\nX Tan=  .3774\r\nY Tan= -.1281\r\nTIP= -.1806"},
    {"without a thru hole the last line says so", 41, .5, .6, 0, 0, kFindBallDrop, kNone,
     "Ball Drop=  .286\r\nBest Ball=  .2734\r\nX Tan=  .3774\r\nY Tan= -.1281\r\nTIP= No thru hole entered."},
    {"sharp corner from a ball drop", 41, .5, .05, 0, 0, kFindSharpCorner, kNone,
     "SC Dia.=  1.0102\r\nBest Ball=  .4604\r\nX Tan=  .3774\r\nY Tan= -.364\r\nTIP= No thru hole entered."},
    {"that sharp corner fed back gives the drop again", 41, .5, 1.0102, 0, 0, kFindBallDrop, kNone,
     "Ball Drop=  .05\r\nBest Ball=  .4604\r\nX Tan=  .3774\r\nY Tan= -.364\r\nTIP= No thru hole entered."},
    {"hole depth: the seat lies the ball's own drop (about .256) below the measured drop, all lines from the "
     "face",
     59, .375, .5, .25, -.8, kFindHoleDepth, kNone,
     "Hole Depth= -1.056\r\nBest Ball=  .1387\r\nX Tan=  .1931\r\nY Tan= -1.1482\r\nTIP= -1.1273"},
    {"a measured drop above the ball's own drop is refused",
     59,
     .375,
     .5,
     .25,
     .3,
     kFindHoleDepth,
     {"Error, invalid drop value."},
     ""},
    {"an angle of 0 has no cone", 0, .5, .05, 0, 0, kFindSharpCorner, kNoSolution, ""},
    {"a half turn divides by the sine's remainder", 180, .5, .6, 0, 0, kFindBallDrop, kNoSolution, ""},
    {"a right angle puts the tangent at its pole", 90, .5, .05, 0, 0, kFindSharpCorner, kNoSolution, ""},
    {"a right angle only divides by the tangent for a drop: the apex lies in the face", 90, .5, .6, 0, 0,
     kFindBallDrop, kNone,
     "Ball Drop=  .5\r\nBest Ball=  0\r\nX Tan=  0\r\nY Tan=  0\r\nTIP= No thru hole entered."},
    {"a ball and a drop of 0 make a seat of no size", 41, 0, 0, 0, 0, kFindSharpCorner, kNoSolution, ""},
    {"a hole depth at an angle of 0", 0, .375, .5, .25, -.8, kFindHoleDepth, kNoSolution, ""},
    {"a thru hole wider than the ball", 41, .5, .6, .75, 0, kFindBallDrop, kNoSolution, ""},
    {"a negative angle and ball lift the ball's drop so high that the hole depth overflows", -41, -9e307, -1,
     0, -1.7976931348623157e308, kFindHoleDepth, kNoSolution, ""},
};

// Both fields are compared, so an answering case must raise no message and a refused case must
// leave the text empty.
TEST_F(BallDropTest, CountersinkAnswers) {
    for (const CountersinkCase& c : kCountersinkCases) {
        SCOPED_TRACE(c.why);
        const BallAnswer answer = BallDropCalc(c.A, c.B, c.D, c.T, c.H, c.find);
        EXPECT_EQ(answer.messages, c.messages);
        EXPECT_EQ(answer.text, c.text);
    }
}

// With two places every line is rounded: .286 becomes .29, .2734 becomes .27 and -.1281 becomes
// -.13.
TEST_F(BallDropTest, AnswersFollowTheDecimalPlaces) {
    gDecPlace = 2;
    EXPECT_EQ(BallDropCalc(41, .5, .6, .25, 0, kFindBallDrop).text,
              "Ball Drop=  .29\r\nBest Ball=  .27\r\nX Tan=  .38\r\nY Tan= -.13\r\nTIP= -.18");
}

// One call and its expected result; holding the call in a function pointer lets one table mix
// functions that take different arguments.
struct AnswerCase {
    const char* why;
    // Each table fills this with a lambda that captures nothing, which converts to this pointer.
    BallAnswer (*calculate)();
    Messages messages;
    const char* text;
};

// Takes the table by reference to an array, so N comes from the table and no count has to be
// passed.
template <std::size_t N>
void ExpectAnswers(const AnswerCase (&cases)[N]) {
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.why);
        const BallAnswer answer = c.calculate();
        EXPECT_EQ(answer.messages, c.messages);
        EXPECT_EQ(answer.text, c.text);
    }
}

// Arguments are angle, ball, measured drop, thru hole and the largest allowed length; the computed
// length is .238, so a limit of .1 is refused while .25 passes.
const AnswerCase kAngleLengthCases[] = {
    {"a drop that asks for more than the longest length: the message has four places",
     [] { return BallAngleLength(41, .25, .02, .1, .1); },
     {"Error, Invalid input or oversize.\r\nLength=  .238\r\nMax S/C Dia.=  .2739\r\nS/C Dia. is=  .5138"},
     ""},
    {"within the longest length", [] { return BallAngleLength(41, .25, .02, .1, .25); }, kNone,
     "Angle Length=  .238\r\nS/C Dia.=  .5138\r\nBest Ball=  .2342\r\nX Tan=  .1887\r\nY Tan= -.187\r\nTIP= "
     "-.2196"},
    {"a wall leaning outwards passes the sharp-corner test but not the length",
     [] { return BallAngleLength(100, .25, .02, .1, .01); },
     {"Angle length is oversize."},
     "ERROR!\r\nOversize or incorrect value.\r\nAngle Length=  .2407"},
    {"an angle of 0", [] { return BallAngleLength(0, .25, .02, .1, .25); }, kNoSolution, ""},
    {"a right angle", [] { return BallAngleLength(90, .25, .02, .1, .25); }, kNoSolution, ""},
};

TEST_F(BallDropTest, AngleLength) {
    ExpectAnswers(kAngleLengthCases);
}

// The refusal message keeps .238 and .2739 at four places even though gDecPlace is 2.
TEST_F(BallDropTest, AngleLengthMessageKeepsFourPlacesAnswerFollowsTheSetting) {
    gDecPlace = 2;
    EXPECT_EQ(BallAngleLength(41, .25, .02, .1, .1).messages,
              Messages{"Error, Invalid input or oversize.\r\nLength=  .238\r\nMax S/C Dia.=  .2739\r\nS/C "
                       "Dia. is=  .5138"});
    // The first 20 characters are the first line with its CR LF, where .238 has been rounded to
    // .24.
    EXPECT_EQ(BallAngleLength(41, .25, .02, .1, .25).text.substr(0, 20), "Angle Length=  .24\r\n");
}

// Arguments are angle, drop, largest sharp corner and ball. A ball of .34 is above the absolute
// minimum .3376 but below the recommended .3702 from the next table, so it warns and still
// answers.
const AnswerCase kChamferCases[] = {
    {"a ball resting on the edge", [] { return BallChamferDia(45, .34, .238, .375); }, kNone,
     "S\\C Chamfer Dia.=  .2182"},
    {"a drop too small for the largest chamfer",
     [] { return BallChamferDia(45, .1, .238, .375); },
     {"Drop value too great, chamfer is oversize."},
     "ERROR!\r\nOversize or incorrect value, check data or part.\r\nS\\C Chamfer Dia.=  .3317"},
    {"a ball within 10% of the smallest warns and still answers",
     [] { return BallChamferDia(45, .3, .238, .34); },
     {"Ball diameter is less than 10% over absolute minimum."},
     "S\\C Chamfer Dia.=  .2191"},
    {"a ball below the smallest that reaches the edge",
     [] { return BallChamferDia(45, .2, .238, .3); },
     {"Error, Invalid ball diameter."},
     ""},
    {"a ball exactly at the smallest plus .001 passes",
     [] { return BallChamferDia(60, .2, .1, .201); },
     {"Ball diameter is less than 10% over absolute minimum."},
     "S\\C Chamfer Dia.=  .0283"},
    {"an angle beyond 90 lets a chamfer wider than the ball through to a negative root",
     [] { return BallChamferDia(100, .2, .5, .3); }, kNoSolution, ""},
    {"a right angle divides by the cosine's remainder", [] { return BallChamferDia(90, .2, .1, .3); },
     kNoSolution, ""},
};

TEST_F(BallDropTest, ChamferDiameter) {
    ExpectAnswers(kChamferCases);
}

// MinBallForChamfer joins its two lines with a bare line feed, while MinMaxBallSize uses CR LF.
// For 30 degrees, the bounds are .2 / cos 30 = .2309 and .3 / cos 30 = .3464, so the arguments are
// angle, thru hole and sharp corner.
const AnswerCase kBallSizeCases[] = {
    {"chamfer: the smallest shown with .001 added, the recommended 10% over it, joined by a line feed",
     [] { return MinBallForChamfer(45, .238); }, kNone,
     "Absolute Min.Ball Dia.=  .3376\nMin. recommended ball dia.=  .3702"},
    {"chamfer at a right angle", [] { return MinBallForChamfer(90, .238); }, kNoSolution, ""},
    {"countersink: lines joined by CR LF", [] { return MinMaxBallSize(30, .2, .3); }, kNone,
     "Min.Ball Size=  .2309\r\nMax.Ball Size=  .3464"},
    {"nothing entered gives zeros", [] { return MinMaxBallSize(0, 0, 0); }, kNone,
     "Min.Ball Size=  0\r\nMax.Ball Size=  0"},
    {"countersink at a right angle", [] { return MinMaxBallSize(90, .2, .3); }, kNoSolution, ""},
    {"countersink at three quarter turns", [] { return MinMaxBallSize(-270, .2, .3); }, kNoSolution, ""},
};

TEST_F(BallDropTest, BallSizes) {
    ExpectAnswers(kBallSizeCases);
}

}  // namespace
