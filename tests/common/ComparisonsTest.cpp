#include <gtest/gtest.h>

#include "common/Comparisons.h"

namespace {

TEST(Comparisons, CountsAHairBeyondALimitAsAtTheLimit) {
    struct Case {
        const char* why;
        double x, limit;
        bool atMost, atLeast;
    };
    const Case kCases[] = {
        {"exactly at the limit", 90, 90, true, true},
        {"a hair below", 0.49999999999999956, 0.5, true, true},
        {"a hair above", 180.00000000000003, 180, true, true},
        {"clearly below", 89.999, 90, true, false},
        {"clearly above", 90.001, 90, false, true},
        {"zero is only near zero", 1e-300, 0, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(AtMost(c.x, c.limit), c.atMost);
        EXPECT_EQ(AtLeast(c.x, c.limit), c.atLeast);
    }
}

}  // namespace
