#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "common/DegreeTrig.h"
#include "common/NumberText.h"

namespace {

TEST(Pi, IsTheFifteenDigitDecimal) {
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
        EXPECT_EQ(c.result, c.expected);
        EXPECT_EQ(NumberToText(c.result), c.shown);
    }
}

TEST(DegreeTrig, CallersRoundBeforeTheyWrite) {
    EXPECT_EQ(RoundHalfEven(SinDeg(30), 6), 0.5);
    EXPECT_EQ(RoundHalfEven(CosDeg(60), 4), 0.5);
}

TEST(Negate, GivesPositiveZeroForEitherZero) {
    EXPECT_FALSE(std::signbit(Negate(0.0)));
    EXPECT_FALSE(std::signbit(Negate(-0.0)));
}

// Values that no check should let through still give a number, never NaN.
TEST(DegreeTrig, StaysFiniteBeyondTheUsualRange) {
    struct Case {
        const char* why;
        double result;
    };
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
    EXPECT_EQ(ArcSinDeg(1.0000000000000002), 90);
    EXPECT_EQ(ArcCosDeg(-1.0000000000000002), 180);
}

TEST(DegreeTrig, AFullTurnFoldedAngleKeepsItsSine) {
    // 1e308 degrees lies 1e308 mod 360 past a full turn.
    EXPECT_EQ(SinDeg(1e308), SinDeg(std::fmod(1e308, 360.0)));
}

}  // namespace
