/*
 * Pins the degree-based trigonometry to exact doubles. Sine, cosine and tangent take degrees and
 * the arc functions return degrees, all through a Pi() that is the fifteen-digit decimal
 * 3.14159265358979 rather than the double nearest to pi. Because of that pi, results at special
 * angles carry small remainders, and each case checks both the exact double and the text
 * NumberToText makes of it. Further tests cover negation, squaring, percentages, inputs past the
 * usual range, and IsOffsetPlusMultiple, which decides whether an angle lies on an offset plus
 * whole periods.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/DegreeTrig.h"
#include "common/NumberText.h"

namespace {

TEST(Pi, IsTheFifteenDigitDecimal) {
    // The bit pattern fixes Pi() to one exact double, so even a nearer approximation of pi would
    // fail.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Pi()), 0x400921FB54442D11u);
    EXPECT_EQ(NumberToText(Pi()), " 3.14159265358979");
}

// Exact doubles: the order of the operations fixes the last bits, and NumberToText can show them.
TEST(DegreeTrig, GivesTheShopsLastDigits) {
    struct Case {
        const char* why;
        double result;
        double expected;
        const char* shown;
    };
    // Because Pi() falls short of pi, SinDeg(180) is about 3.2e-15 instead of zero, and CosDeg(90)
    // is about 1.6e-15. TanDeg(90) matches 1 / 1.6155e-15, about 6.19e14: large but finite. The
    // arc functions are exact at the ends (90, -90, 0, 180), while ArcCosDeg(0) is
    // 90.00000000000009. PercentOf(0.1, 3) is 0.1 * 3 = 0.30000000000000004 divided by 100.
    const Case kCases[] = {
        {"sine of 30", SinDeg(30), 0.49999999999999956, " .5"},
        {"cosine of 60", CosDeg(60), 0.5000000000000009, " .500000000000001"},
        {"sine of 180 is not zero with the 15-digit pi", SinDeg(180), 3.2310891488651735e-15,
         " .00000000000000323108914886517"},
        {"cosine of 90", CosDeg(90), 1.6155445744325867e-15, " .00000000000000161554457443259"},
        {"tangent of 45", TanDeg(45), 0.9999999999999983, " .999999999999998"},
        {"tangent of 90 is large and finite", TanDeg(90), 618986325617924.2, " 618986325617924"},
        {"arc sine of one half", ArcSinDeg(0.5), 30.000000000000032, " 30"},
        {"arc sine of 0", ArcSinDeg(0), 0, " 0"},
        {"arc sine at the end", ArcSinDeg(1), 90, " 90"},
        {"arc sine at the other end", ArcSinDeg(-1), -90, "-90"},
        {"arc cosine of one half", ArcCosDeg(0.5), 60.00000000000006, " 60.0000000000001"},
        {"arc cosine of 0", ArcCosDeg(0), 90.00000000000009, " 90.0000000000001"},
        {"arc cosine at the end", ArcCosDeg(1), 0, " 0"},
        {"arc cosine at the other end", ArcCosDeg(-1), 180, " 180"},
        {"negate", Negate(2.5), -2.5, "-2.5"},
        {"negate does not overflow", Negate(1e308), -1e308, "-1E+308"},
        {"square", Square(3), 9, " 9"},
        {"square of a text", SquareOfText("1.5"), 2.25, " 2.25"},
        {"square of a negative text", SquareOfText("-3"), 9, " 9"},
        {"square of the empty text", SquareOfText(""), 0, " 0"},
        {"percent", PercentOf(12.5, 8), 1, " 1"},
        {"percent multiplies before it divides", PercentOf(0.1, 3), 0.0030000000000000005, " .003"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Both checks are needed: equal texts could hide a different last bit, and the double
        // alone would not pin the fifteen-digit text.
        EXPECT_EQ(c.result, c.expected);
        EXPECT_EQ(NumberToText(c.result), c.shown);
    }
}

TEST(DegreeTrig, CallersRoundBeforeTheyWrite) {
    // SinDeg(30) is 0.49999999999999956, and rounding it to six places gives exactly 0.5 before it
    // is written.
    EXPECT_EQ(RoundHalfEven(SinDeg(30), 6), 0.5);
    EXPECT_EQ(RoundHalfEven(CosDeg(60), 4), 0.5);
}

TEST(Negate, GivesPositiveZeroForEitherZero) {
    // Plain unary minus turns 0.0 into -0.0. Negate's result has no sign bit for either zero.
    EXPECT_FALSE(std::signbit(Negate(0.0)));
    EXPECT_FALSE(std::signbit(Negate(-0.0)));
}

// Values that no check should let through still give a number, never NaN.
TEST(DegreeTrig, StaysFiniteBeyondTheUsualRange) {
    struct Case {
        const char* why;
        double result;
    };
    // 1e308 degrees would overflow when turned into radians, yet the sine must still be finite.
    // Ratios beyond one must still give a finite angle.
    const Case kCases[] = {
        {"sine of an angle whose radians overflow", SinDeg(1e308)},
        {"cosine of an angle whose radians overflow", CosDeg(-1e308)},
        {"tangent of an angle whose radians overflow", TanDeg(1e308)},
        {"arc sine beyond one", ArcSinDeg(1.5)},
        {"arc cosine beyond minus one", ArcCosDeg(-1.5)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(std::isfinite(c.result));
    }
    // A ratio one unit in the last place past the end reads as the end itself, giving exactly 90
    // and 180.
    EXPECT_EQ(ArcSinDeg(1.0000000000000002), 90);
    EXPECT_EQ(ArcCosDeg(-1.0000000000000002), 180);
}

// An overflowed ratio is not a hair beyond an end: it gives no angle, so no answer is built on it.
TEST(DegreeTrig, ARatioThatIsNotFiniteGivesNoAngle) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Unlike the finite ratios 1.5 and 1.0000000000000002 above, infinities and NaN yield NaN
    // rather than an angle.
    for (const double ratio : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(ratio);
        EXPECT_TRUE(std::isnan(ArcSinDeg(ratio)));
        EXPECT_TRUE(std::isnan(ArcCosDeg(ratio)));
    }
}

// Where sine or cosine is zero (and the tangent zero or at its pole), judged by where the angle points.
TEST(DegreeTrig, TellsAnAngleOnOffsetPlusWholePeriods) {
    struct Case {
        const char* why;
        double degrees;
        double offset;
        double period;
        bool onIt;
    };
    // 2777777778 * 360 = 1000000000080, which lies exactly on whole turns and is below 2^53, so
    // the double holds it exactly.
    const double kWholeTurns = 1000000000080;  // 2777777778 turns
    // 1e20 is an exact double, and 1e20 mod 360 = 280, which is 10 degrees from 270 = 90 + 180, so
    // it misses the cosine's zeros. 359.9999999999999 with period 180 leaves about
    // 179.9999999999999, close enough to 180 to count as zero. 0.000244140625 is exactly 2 to the
    // power -12.
    const Case kCases[] = {
        {"zero", 0, 0, 180, true},
        {"a half turn", 180, 0, 180, true},
        {"a half turn below zero", -180, 0, 180, true},
        {"a right angle is no multiple of a half turn", 90, 0, 180, false},
        {"a right angle is the cosine's zero", 90, 90, 180, true},
        {"so is 270", 270, 90, 180, true},
        {"and a right angle below zero", -90, 90, 180, true},
        {"90 out of the arc cosine with the shop's pi", ArcCosDeg(0), 90, 180, true},
        {"180 as six times the arc sine of one half", 6 * ArcSinDeg(0.5), 0, 180, true},
        {"a last-digit remainder short of a turn wraps round to zero", 359.9999999999999, 0, 180, true},
        {"a millionth of a degree off is a real angle", 90.000001, 90, 180, false},
        {"a half turn is no whole turn", 180, 0, 360, false},
        {"three half turns are a half turn past a whole one", 540, 180, 360, true},
        {"a huge angle on whole turns", kWholeTurns, 0, 180, true},
        {"a huge angle a right angle past whole turns", kWholeTurns + 90, 90, 180, true},
        {"a huge angle half a degree past whole turns", kWholeTurns + 0.5, 0, 180, false},
        {"the same below zero", -(kWholeTurns + 0.5), 0, 180, false},
        {"a huge angle its last place past whole turns", kWholeTurns + 0.000244140625, 0, 180, false},
        {"1E20 points at 280, ten degrees from the cosine's zero", 1e20, 90, 180, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(IsOffsetPlusMultiple(c.degrees, c.offset, c.period), c.onIt);
    }
}

TEST(DegreeTrig, AFullTurnFoldedAngleKeepsItsSine) {
    // 1e308 degrees lies 1e308 mod 360 past a full turn.
    EXPECT_EQ(SinDeg(1e308), SinDeg(std::fmod(1e308, 360.0)));
}

}  // namespace
