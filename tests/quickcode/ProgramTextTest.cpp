/*
 * Checks two number-writing helpers against tables. HoldsEveryNumberExactly takes a program line
 * and a count of places and says whether every number in it fits. ProgramNumber writes one value
 * as program text. Each row carries its reason, which SCOPED_TRACE adds to any failure so the
 * broken row can be named.
 */
#include <gtest/gtest.h>

#include <string>

#include "quickcode/ProgramText.h"

namespace {

struct ExactCase {
    const char* why;
    const char* text;
    int decimals;
    bool exact;
};

// Whole digits plus the given places may reach fifteen. 9999999999.99999 has 10 + 5 = 15 digits
// and passes, while 10000000000.0 at five places needs 11 + 5 = 16 and fails. Leading zeros are
// not counted, and digits written past the given places are ignored.
const ExactCase kExactCases[] = {
    {"five places below 1E10", "X9999999999.99999", 5, true},
    {"five places at 1E10: the fifth is the sixteenth digit", "X10000000000.0", 5, false},
    {"four places below 1E11", "Z-99999999999.9", 4, true},
    {"four places at 1E11", "Z-100000000000.0", 4, false},
    {"a whole part of sixteen digits even with one place", "Y1000000000000000.0", 1, false},
    {"zeros before the first other digit are no whole digits", "X0000000001.5 Z-0.00001", 5, true},
    {"the places themselves are the writer's to count", "F0.123456789012345678", 4, true},
    {"block numbers, G codes and feeds in one line", "N32765 G01 Z-1.0 F0.004", 4, true},
    {"one overlong word among short ones", "N10 G00 X1.0 Z100000000000.0", 4, false},
};

TEST(HoldsEveryNumberExactly, AllowsFifteenDigitsUpToTheLastPlace) {
    for (const ExactCase& c : kExactCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(HoldsEveryNumberExactly(c.text, c.decimals), c.exact);
    }
}

struct NumberCase {
    const char* why;
    double value;
    const char* written;
};

// The expected texts round at the fourth place, so -0.00004 becomes zero and loses its sign, while
// -0.00005 rounds away from zero.
const NumberCase kNumberCases[] = {
    {"a value that rounds to zero from below has no minus sign", -0.00004, "0.0"},
    {"one that rounds away from zero keeps it", -0.00005, "-0.0001"},
    {"an ordinary negative value", -1.25, "-1.25"},
};

TEST(ProgramNumber, NeverWritesMinusZero) {
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ProgramNumber(c.value, kLatheDigits), c.written);
    }
}

}  // namespace
