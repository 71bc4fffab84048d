/*
 * Checks the two angle-text conversions against tables of cases. DMStoDD reads a packed
 * degrees.minutes-seconds text and writes decimal degrees. DDtoDMS reads decimal degrees and
 * writes degrees, minutes and seconds, marked with the \xB0 byte, a quote and a double quote.
 * SCOPED_TRACE attaches each case's reason to any failure. The last test feeds DMStoDD's output
 * straight into DDtoDMS, so both must agree on the sign-column text form that NumberToText writes.
 */
#include <gtest/gtest.h>

#include "common/AngleText.h"
#include "common/NumberText.h"

namespace {

// A table row holds the reason shown on failure, the input text and the exact expected text. The
// results are compared as strings, so a stray blank or a missing sign column fails the case.
struct Case {
    const char* why;
    const char* text;
    const char* result;
};

TEST(DMStoDD, TurnsPackedDegreesMinutesSecondsIntoDegrees) {
    // Worked case: "22.0322" is 22 degrees, 03 minutes and 22 seconds, so 22 + 3/60 + 22/3600 =
    // 22.0561111..., which is written with six places behind a blank sign column. In "12.303" the
    // 3 counts as 30 seconds, giving 12 + 30/60 + 30/3600 = 12.508333.
    const Case kCases[] = {
        {"two digits each", "22.0322", " 22.056111"},
        {"exact result", "12.3045", " 12.5125"},
        {"one digit means tens of minutes", "12.3", " 12.5"},
        {"three digits mean tens of seconds", "12.303", " 12.508333"},
        {"digits after the fourth are ignored", "12.30456", " 12.5125"},
        {"largest regular value", "12.5959", " 12.999722"},
        {"60 minutes are not refused", "12.6", " 13"},
        {"75 minutes are not refused", "12.7530", " 13.258333"},
        {"60 seconds are not refused", "12.0060", " 12.016667"},
        {"whole degrees", "12", " 12"},
        {"whole degrees with a point", "12.", " 12"},
        {"no whole degrees", ".3045", " .5125"},
        {"negative angle: minutes on its negative side", "-12.30", "-12.5"},
        {"negative with seconds", "-12.3045", "-12.5125"},
        {"negative below one degree", "-0.3045", "-.5125"},
        {"a leading blank before the sign", " -12.3", "-12.5"},
        {"trailing blanks are ignored", "12.3 ", " 12.5"},
        {"trailing blanks after three digits", "12.303  ", " 12.508333"},
        {"the empty text", "", " 0"},
        {"beyond the double range reads as zero", "1e999", " 0"},
        {"letters after the number are read past", "22.0322 deg", " 22.056111"},
        {"an e with no exponent digits is a letter", "30.30e", " 30.5"},
        {"a final point makes whole degrees despite another point", "30.30.", " 30.3"},
        {"one number in exponent form is converted written out", "1.5e2", " 150"},
        {"exponent form written out with a fraction", "1.55e0", " 1.916667"},
        {"exponent form beyond the double range reads as zero, not digit by digit", "1.5e400", " 0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DMStoDD(c.text), c.result);
    }
}

// Worked case: " 36.869898" has 0.869898 * 60 = 52.19 minutes, and 0.19388 * 60 = 11.63 seconds,
// which rounds to 12. The degrees are the text before the point as written, so " 45" keeps its
// blank and "30.30." keeps "30.30".
TEST(DDtoDMS, WritesDegreesMinutesAndSeconds) {
    // "10.9999" shows that seconds are not carried: 0.9999 * 60 = 59.994 minutes, and 0.994 * 60 =
    // 59.64 seconds, which rounds to 60, leaving 59 minutes and 60 seconds. An empty result means
    // a step overflowed the double range.
    const Case kCases[] = {
        {"rounded seconds", " 36.869898", "36\xB0  52'  12\""},
        {"one-digit minutes", " 53.130102", "53\xB0  7'  48\""},
        {"no leading blank", "12.51", "12\xB0  30'  36\""},
        {"no seconds", "12.5", "12\xB0  30'  0\""},
        {"seconds read from the written minutes", "22.0561", "22\xB0  3'  22\""},
        {"whole degrees", "45", "45\xB0  0'  0\""},
        {"whole degrees with a point", "45.", "45\xB0  0'  0\""},
        {"the blank stays when there is no point", " 45", " 45\xB0  0'  0\""},
        {"negative: minutes and seconds written positive", "-12.5125", "-12\xB0  30'  45\""},
        {"below one degree", " .5", "0\xB0  30'  0\""},
        {"negative below one degree", "-.5", "-0\xB0  30'  0\""},
        {"60 seconds are not carried into the minutes", "10.9999", "10\xB0  59'  60\""},
        {"minutes below 0.0001 give no seconds and no exponent", "12.000001", "12\xB0  0'  0\""},
        {"zero", "0", "0\xB0  0'  0\""},
        {"the empty text has no degrees", "", "\xB0  0'  0\""},
        {"letters after the number are read past", "12.5deg", "12\xB0  30'  0\""},
        {"a final point makes whole degrees despite another point", "30.30.", "30.30\xB0  0'  0\""},
        {"one number in exponent form is converted written out", "1.55e0", "1\xB0  33'  0\""},
        {"written out without a point it is whole degrees", "1.5e3", " 1500\xB0  0'  0\""},
        {"a tiny angle written out lies below one second", "1.5e-5", "0\xB0  0'  0\""},
        {"exponent form beyond the double range reads as zero", "1.5e400", " 0\xB0  0'  0\""},
        {"minutes beyond the double range leave no display form", "1.5e308x", ""},
        {"seconds beyond the double range likewise", "-0.16277087541646050E 307", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DDtoDMS(c.text), c.result);
    }
}

TEST(DDtoDMS, AnAngleInExponentFormIsWholeDegrees) {
    // A text already in exponent form stays as the degrees, with zero minutes and seconds.
    // IsWritableAsDMS puts the limit between 999999999999999.9 and 1E15.
    EXPECT_EQ(DDtoDMS(" 5.5E+307"), " 5.5E+307\xB0  0'  0\"");
    EXPECT_EQ(DDtoDMS("-1.5E+20"), "-1.5E+20\xB0  0'  0\"");
    EXPECT_TRUE(IsWritableAsDMS(999999999999999.9));
    EXPECT_FALSE(IsWritableAsDMS(1E15));
}

TEST(DDtoDMS, ReadsBackWhatDMStoDDWrites) {
    EXPECT_EQ(DDtoDMS(DMStoDD("12.3045")), "12\xB0  30'  45\"");
    EXPECT_EQ(DDtoDMS(DMStoDD("-0.3045")), "-0\xB0  30'  45\"");
    // This round trip first rounds 12.000001 to six places, matching DMStoDD's output. Its 0.00006
    // minutes still give zero seconds.
    EXPECT_EQ(DDtoDMS(NumberToText(RoundHalfEven(12.000001, 6))), "12\xB0  0'  0\"");
}

}  // namespace
