/*
 * Checks the number-text functions. ParseLeadingNumber reads whatever number a text starts with.
 * NumberToText writes a double with a sign column and fifteen significant digits, or reads a text
 * that must hold exactly one number. The integer, rounding and pattern functions cover settings
 * texts and fixed layouts. RoundHalfEven rounds the exact scaled double, while FormatByPattern
 * rounds halves away from zero on the fifteen-digit decimal form. The text helpers count positions
 * from one and compare by character code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "common/NumberText.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ParseLeadingNumber, ReadsTheNumberATextStartsWith) {
    struct Case {
        const char* why;
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2
    // and "1,5" gives 1. Blanks, tabs and line feeds are skipped even between digits ("\t4\n2" is
    // 42), but a carriage return stops the reading before any digit. Values past the double range,
    // and subnormals such as 1e-310, read as 0, while the smallest normal double,
    // 2.2250738585072014e-308, is kept.
    const Case kCases[] = {
        {"the empty text is zero", "", 0},
        {"blanks around are skipped", "  3.5 ", 3.5},
        {"no zero before the point", "-.5", -0.5},
        {"a blank inside joins the digits", "1 000", 1000},
        {"tabs and line feeds are skipped too", "\t4\n2", 42},
        {"letters end the number", "12abc", 12},
        {"a comma ends the number", "1,5", 1},
        {"a second point ends the number", "1.2.3", 1.2},
        {"exponent", "1e3", 1000},
        {"capital exponent with sign", "2.5E-2x", 0.025},
        {"an exponent without digits is not read", "1e", 1},
        {"an exponent sign without digits is not read", "1e+", 1},
        {"plus sign", "+2.5", 2.5},
        {"trailing point", "5.", 5},
        {"no digits at all", "abc", 0},
        {"a sign alone", "-", 0},
        {"a point alone", ".", 0},
        {"a carriage return is not skipped", "\r5", 0},
        {"beyond the double range reads as zero", "1e999", 0},
        {"beyond the double range negative", "-1e999", 0},
        {"below the smallest double reads as zero", "1e-999", 0},
        {"below the smallest full-precision double reads as zero", "1e-310", 0},
        {"the smallest full-precision double is read", "2.2250738585072014e-308", 2.2250738585072014e-308},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ParseLeadingNumber(c.text), c.value);
    }
}

TEST(ParseLeadingNumber, NegativeZeroReadsAsPlainZero) {
    // The sign bit is checked because -0.0 == 0.0, so the value table above could not tell the two
    // zeros apart.
    EXPECT_FALSE(std::signbit(ParseLeadingNumber("-0")));
}

TEST(NumberToText, WritesTheSignColumnAndFifteenDigits) {
    struct Case {
        const char* why;
        double value;
        const char* shown;
    };
    // The first character is a blank for zero and up, a minus below zero, and no zero stands
    // before the point. Values are rounded to fifteen significant digits, so 999999999999999.9
    // becomes 1.00000000000000E15, and from 1E15 up the exponent form is used. Small values are
    // written out with as many zeros as they need. Infinity and NaN give the empty text.
    const Case kCases[] = {
        {"whole number", 2, " 2"},
        {"below one has no zero before the point", 0.5, " .5"},
        {"negative below one", -0.5, "-.5"},
        {"zero", 0, " 0"},
        {"negative zero is written as zero", -0.0, " 0"},
        {"zeros of the whole part stay", 100, " 100"},
        {"four places", 12.5125, " 12.5125"},
        {"fifteen significant digits", 1.0 / 3, " .333333333333333"},
        {"the 15-digit form hides the binary noise", 0.1 + 0.2, " .3"},
        {"last digit rounded to nearest", 60.00000000000006, " 60.0000000000001"},
        {"largest plain whole number", 123456789012345, " 123456789012345"},
        {"1E15 in exponent form", 1e15, " 1E+15"},
        {"rounding up to 1E15 gives the exponent form", 999999999999999.9, " 1E+15"},
        {"exponent form with a mantissa", 1234567890123456, " 1.23456789012346E+15"},
        {"three exponent digits, negative", -1e300, "-1E+300"},
        {"the smallest plain magnitude in shop terms", 0.0001, " .0001"},
        {"below 0.0001 stays plain", 0.00005, " .00005"},
        {"below 0.0001 negative", -6e-5, "-.00006"},
        {"below 0.0001 with several digits", 1.25e-7, " .000000125"},
        {"tiny values keep fifteen digits", 3.2310891488651735e-15, " .00000000000000323108914886517"},
        {"infinity has no text", kInfinity, ""},
        {"NaN has no text", std::nan(""), ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NumberToText(c.value), c.shown);
    }
}

TEST(NumberToText, ReadsATextThatHoldsExactlyOneNumber) {
    struct Case {
        const char* why;
        const char* text;
        std::optional<std::string> shown;
    };
    // This overload reads rather than writes. Spaces may surround the number. Anything else after
    // it gives std::nullopt, as do an empty or all-blank text, a value past the double range and a
    // subnormal. Otherwise the number comes back in the sign-column form.
    const Case kCases[] = {
        {"trailing zeros are dropped", "2.50", " 2.5"},
        {"blanks around are allowed", " 7 ", " 7"},
        {"exponent and sign", "-1e3", "-1000"},
        {"plus sign and no whole digits", "+.5", " .5"},
        {"trailing point", "5.", " 5"},
        {"letters after the number fail", "12abc", std::nullopt},
        {"a blank inside fails", "1 2", std::nullopt},
        {"a second point fails", "1.2.3", std::nullopt},
        {"no number fails", "abc", std::nullopt},
        {"the empty text fails", "", std::nullopt},
        {"blanks alone fail", "   ", std::nullopt},
        {"a tab is not a blank", "\t7", std::nullopt},
        {"beyond the double range fails", "1e999", std::nullopt},
        {"below the smallest full-precision double fails", "-1e-310", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NumberToText(std::string(c.text)), c.shown);
    }
}

TEST(NumberToPlainText, WritesNoSignColumnAndAZeroBeforeThePoint) {
    struct Case {
        const char* why;
        double value;
        const char* shown;
    };
    // Unlike NumberToText, a positive value has no leading blank, and a zero stands before the
    // point.
    const Case kCases[] = {
        {"below one", 0.5, "0.5"},
        {"negative below one", -0.25, "-0.25"},
        {"whole number", 7, "7"},
        {"zero", 0, "0"},
        {"negative zero", -0.0, "0"},
        {"below 0.0001 stays plain", 0.00005, "0.00005"},
        {"exponent form", -1.5e15, "-1.5E+15"},
        {"infinity has no text", -kInfinity, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NumberToPlainText(c.value), c.shown);
    }
}

TEST(IntegerToText, WritesTheDigits) {
    EXPECT_EQ(IntegerToText(3420), "3420");
    EXPECT_EQ(IntegerToText(-7), "-7");
    EXPECT_EQ(IntegerToText(0), "0");
    // -2147483647 - 1 writes the lowest 32-bit integer without the literal 2147483648, which does
    // not fit in int.
    EXPECT_EQ(IntegerToText(-2147483647 - 1), "-2147483648");
}

TEST(TextToInteger, ReadsSettingsTexts) {
    struct Case {
        const char* why;
        const char* text;
        std::optional<std::int16_t> value;
    };
    // The text must hold one number. It is rounded half to even and must then fit in 16 bits.
    // -32768.5 goes to the even -32768 and stays in range, while 32767.5 goes to the even 32768
    // and is refused.
    const Case kCases[] = {
        {"digits", "4", 4},
        {"blanks around", " 5 ", 5},
        {"a half goes to the even 4", "4.5", 4},
        {"a half goes to the even 6", "5.5", 6},
        {"lowest", "-32768", -32768},
        {"highest", "32767", 32767},
        {"a half below the lowest rounds into range", "-32768.5", -32768},
        {"a half above the highest rounds out of range", "32767.5", std::nullopt},
        {"too large", "40000", std::nullopt},
        {"no number", "abc", std::nullopt},
        {"the empty text", "", std::nullopt},
        {"letters after the number", "12abc", std::nullopt},
        {"beyond the double range", "1e999", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TextToInteger(c.text), c.value);
    }
}

TEST(RoundHalfEven, RoundsTheExactScaledDouble) {
    struct Case {
        const char* why;
        double value;
        int places;
        double rounded;
    };
    // The value is scaled by ten to the number of places, and the exact product is rounded. 0.025
    // * 100 is exactly 2.5, so it goes to the even 2. 1.005 is stored a little below 1.005, so its
    // product lies below 100.5 and gives 1. 1e305 times a million overflows, and the value,
    // already whole, comes back unchanged.
    const Case kCases[] = {
        {"half to even down", 2.5, 0, 2},
        {"half to even up", 3.5, 0, 4},
        {"negative half to even", -2.5, 0, -2},
        {"exact half at two places", 0.125, 2, 0.12},
        {"exact half at two places up", 0.375, 2, 0.38},
        {"0.025 scales to exactly 2.5, so to the even 2", 0.025, 2, 0.02},
        {"the scaled value lies just below the half", 12.34565, 4, 12.3456},
        {"1.005 is stored just below the half", 1.005, 2, 1},
        {"the shop's pi", 3.14159265358979, 4, 3.1416},
        {"six places", 22.0561111111, 6, 22.056111},
        {"scaling overflows: already a whole number", 1e305, 6, 1e305},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RoundHalfEven(c.value, c.places), c.rounded);
    }
}

TEST(RoundHalfEven, SmallNegativeIsWrittenAsZero) {
    // -0.00004 at four places is -0.4 units, which rounds to zero, and the text must not show a
    // minus.
    EXPECT_EQ(NumberToText(RoundHalfEven(-0.00004, 4)), " 0");
}

TEST(RoundToInteger, RoundsHalvesToEvenWithinTheWidth) {
    struct Case {
        const char* why;
        double value;
        IntegerWidth width;
        std::optional<std::int32_t> whole;
    };
    // The same half-to-even rule applies, with the range checked after rounding: 32767.5 becomes
    // 32768, one past the 16-bit maximum, so it is refused. NaN has no whole value at all.
    const Case kCases[] = {
        {"half to even down", 2.5, IntegerWidth::Bits16, 2},
        {"half to even up", 3.5, IntegerWidth::Bits16, 4},
        {"negative half to zero", -0.5, IntegerWidth::Bits16, 0},
        {"just inside 16 bits", 32767.4, IntegerWidth::Bits16, 32767},
        {"a half out of 16 bits", 32767.5, IntegerWidth::Bits16, std::nullopt},
        {"a half into 16 bits", -32768.5, IntegerWidth::Bits16, -32768},
        {"beyond 16 bits", 40000, IntegerWidth::Bits16, std::nullopt},
        {"fits 32 bits", 40000, IntegerWidth::Bits32, 40000},
        {"a half out of 32 bits", 2147483647.5, IntegerWidth::Bits32, std::nullopt},
        {"NaN has no whole number", std::nan(""), IntegerWidth::Bits32, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RoundToInteger(c.value, c.width), c.whole);
    }
}

TEST(FloorToWhole, GoesDown) {
    EXPECT_EQ(FloorToWhole(2.7), 2);
    // Flooring goes toward minus infinity, so -2.5 becomes -3, not -2.
    EXPECT_EQ(FloorToWhole(-2.5), -3);
    EXPECT_EQ(FloorToWhole(3), 3);
}

TEST(FormatByPattern, LaysOutTheDigitsByThePattern) {
    struct Case {
        const char* why;
        const char* pattern;
        double value;
        const char* shown;
    };
    // A "0" place is always written and a "#" place only when needed, but whole digits are never
    // cut: "##0.000000" still shows 123456.7 in full. Halves round away from zero on the
    // fifteen-digit decimal, so 1.005 gives "1.01" and 99.995 carries into "100.00". A negative
    // that rounds to zero keeps its minus ("-0.0"), but -0.0 itself does not.
    const Case kCases[] = {
        {"fixed four places", "#########0.0000", 2.5, "2.5000"},
        {"no whole zero", "########.00", 0.5, ".50"},
        {"all whole digits", "########.00", 1234.5, "1234.50"},
        {"decimal half away from zero", "########.00", 0.125, ".13"},
        {"negative half away from zero", "########.00", -0.125, "-.13"},
        {"decimal half of the 15-digit form, not of the double", "########.00", 1.005, "1.01"},
        {"carry into the whole digits", "########.00", 99.995, "100.00"},
        {"at least one place", "####0.0###", 2, "2.0"},
        {"at most four places", "####0.0###", 2.123456, "2.1235"},
        {"negative rounded to zero keeps its sign", "####0.0###", -0.00004, "-0.0"},
        {"carry through the nines", "####0.0###", 9.99995, "10.0"},
        {"optional places used", "####0.0####", 0.25, "0.25"},
        {"trailing zeros dropped", "####0.0#####", 1.5, "1.5"},
        {"zero", "####0.0#####", 0, "0.0"},
        {"negative zero has no sign", "####0.0#####", -0.0, "0.0"},
        {"seven places", "####0.0######", 1.0 / 3, "0.3333333"},
        {"binary noise beyond 15 digits is gone", "####0.0######", 0.1 + 0.2, "0.3"},
        {"fixed six places", "####0.000000", 30, "30.000000"},
        {"more whole digits than the pattern", "##0.000000", 123456.7, "123456.700000"},
        {"whole digits from 1E15 up", "####0.0###", 1.5e15, "1500000000000000.0"},
        {"infinity has no text", "####0.0###", kInfinity, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FormatByPattern(c.value, c.pattern), c.shown);
    }
}

TEST(FormatByPattern, RoundsHalvesDifferentlyFromRoundHalfEven) {
    // The same 0.125 goes down to .12 under RoundHalfEven, because the exact half goes to the even
    // digit. It goes up to .13 under FormatByPattern, which rounds halves away from zero.
    EXPECT_EQ(NumberToText(RoundHalfEven(0.125, 2)), " .12");
    EXPECT_EQ(FormatByPattern(0.125, "########.00"), ".13");
}

TEST(TextOperations, WorkOnOneBasedPositions) {
    // Code 176 is the single byte \xB0, so TextLength counts it as one character.
    const std::string degree = CharFromCode(176);
    EXPECT_EQ(degree, "\xB0");
    EXPECT_EQ(CharCode(degree), 176);
    EXPECT_EQ(CharCode("7x"), 55);
    EXPECT_EQ(TextLength(degree + "x"), 2);

    EXPECT_EQ(TrimText("  a b  "), "a b");
    // TrimText removes spaces only, so the tab stays.
    EXPECT_EQ(TrimText("\ta "), "\ta");
    EXPECT_EQ(TrimText("   "), "");

    // Positions start at 1: MidText("abcdef", 2, 3) takes b, c and d. A length past the end is cut
    // short, and a start past the end gives "".
    EXPECT_EQ(MidText("abcdef", 2, 3), "bcd");
    EXPECT_EQ(MidText("abc", 2), "bc");
    EXPECT_EQ(MidText("abc", 2, 10), "bc");
    EXPECT_EQ(MidText("abc", 4), "");
    EXPECT_EQ(MidText("abc", 5, 1), "");

    EXPECT_EQ(LeftText("abc", 2), "ab");
    EXPECT_EQ(LeftText("abc", 5), "abc");
    EXPECT_EQ(RightText("abc", 2), "bc");
    EXPECT_EQ(RightText("abc", 9), "abc");

    // FindText takes the start position first and returns a one-based position, or 0 when nothing
    // is found. The search is case-sensitive, so "B" is not found in "abc".
    EXPECT_EQ(FindText(1, "a.b.c", "."), 2);
    EXPECT_EQ(FindText(3, "a.b.c", "."), 4);
    EXPECT_EQ(FindText(5, "a.b.c", "."), 0);
    EXPECT_EQ(FindText(1, "abc", "B"), 0);
}

TEST(CompareText, ComparesTheCodesCaseSensitively) {
    struct Case {
        const char* why;
        std::string a;
        std::string b;
        int order;
    };
    // Characters compare as unsigned codes, so \xB0 (176) sorts after "z" (122), and capitals sort
    // before lower case.
    const Case kCases[] = {
        {"two empty texts", "", "", 0},
        {"less", "a", "b", -1},
        {"greater", "b", "a", 1},
        {"lower case after capitals", "a", "A", 1},
        {"codes above 127 after ASCII", "\xB0", "z", 1},
        {"a longer text after its start", "ab", "a", 1},
        {"a blank is not the empty text", " ", "", 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const int order = CompareText(c.a, c.b);
        // Only the sign of CompareText's result is fixed, so it is folded to -1, 0 or 1 before the
        // comparison.
        EXPECT_EQ((order > 0) - (order < 0), c.order);
    }
}

}  // namespace
