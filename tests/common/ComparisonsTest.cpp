/*
 * Checks the tolerant comparisons: NearlyEqual compares two values, and AtMost and AtLeast compare
 * a value with a limit, counting a value a rounding hair past the limit as at it. Infinities and
 * NaN get no tolerance, so an overflowed ratio never passes as a sine at its end.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/Comparisons.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

TEST(Comparisons, AValueThatIsNotFiniteIsNearlyEqualOnlyToItself) {
    struct Case {
        const char* why;
        double a, b;
        bool nearlyEqual;
    };
    // The tolerance covers 1 against 1 + 1E-13. An infinity still equals only the same infinity,
    // and NaN equals nothing.
    const Case kCases[] = {
        {"within the tolerance", 1, 1 + 1E-13, true},
        {"an infinity is not near a finite value", kInfinity, 1, false},
        {"nor the other way round", -1E300, -kInfinity, false},
        {"an infinity is near itself", kInfinity, kInfinity, true},
        {"but not near the other infinity", kInfinity, -kInfinity, false},
        {"no number is near nothing, not even itself", kNoNumber, kNoNumber, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NearlyEqual(c.a, c.b), c.nearlyEqual);
    }
}

TEST(Comparisons, CountsAHairBeyondALimitAsAtTheLimit) {
    struct Case {
        const char* why;
        double x, limit;
        bool atMost, atLeast;
    };
    // 0.49999999999999956 is what SinDeg(30) returns, so it must count as both at most and at
    // least one half. 1e-300 is not at most 0, so no absolute allowance as large as 1e-300 applies
    // at zero.
    const Case kCases[] = {
        {"exactly at the limit", 90, 90, true, true},
        {"a hair below", 0.49999999999999956, 0.5, true, true},
        {"a hair above", 180.00000000000003, 180, true, true},
        {"clearly below", 89.999, 90, true, false},
        {"clearly above", 90.001, 90, false, true},
        {"zero is only near zero", 1e-300, 0, false, true},
        {"an overflowed ratio is no sine", kInfinity, 1, false, false},
        {"an overflow below is at no limit either", -kInfinity, -1, false, false},
        {"no number is at no limit", kNoNumber, 0, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(AtMost(c.x, c.limit), c.atMost);
        EXPECT_EQ(AtLeast(c.x, c.limit), c.atLeast);
    }
}

}  // namespace
