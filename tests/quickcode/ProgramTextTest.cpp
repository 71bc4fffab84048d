#include <gtest/gtest.h>

#include <string>

#include "quickcode/ProgramText.h"

namespace {

struct ExactCase {
    const char* why;
    const char* text;
    bool exact;
};

const ExactCase kExactCases[] = {
    {"fifteen digits, the last a decimal", "X12345678901234.5", true},
    {"fifteen whole digits and the decimal that follows", "X123456789012345.0", false},
    {"a whole part of sixteen digits", "Y1000000000000000.0", false},
    {"zeros before the first other digit are not significant", "Z-0.00001", true},
    {"block numbers, G codes and feeds in one line", "N32765 G01 Z-1.0 F0.004", true},
    {"one overlong word among short ones", "N10 G00 X1.0 Z10000000000000000.0", false},
};

TEST(HoldsEveryNumberExactly, AllowsFifteenSignificantDigits) {
    for (const ExactCase& c : kExactCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(HoldsEveryNumberExactly(c.text), c.exact);
    }
}

struct NumberCase {
    const char* why;
    double value;
    const char* written;
};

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
