/*
 * Tests the block-number helpers. FillBlockPrefixes fills the global BlockPrefix table with "N<n>
 * " words, or with empty strings when numbering is off. AppendNumberedLines repeats one line with
 * successive prefixes and advances the global BlockIndex. StripBlockNumbers removes N words from
 * finished text. The tests share these globals, so each sets the table and index it needs before
 * calling.
 */
#include <gtest/gtest.h>

#include <string>

#include "quickcode/BlockNumbers.h"

namespace {

TEST(BlockPrefix, NumbersRunInStepsOfFiveFromTen) {
    FillBlockPrefixes(kLastBlockPrefix, true);
    // Entry i holds N(5i + 5): entry 1 is N10, entry 19 is N100 and entry 300 is N1505.
    EXPECT_EQ(BlockPrefix[1], "N10 ");
    EXPECT_EQ(BlockPrefix[2], "N15 ");
    EXPECT_EQ(BlockPrefix[18], "N95 ");
    EXPECT_EQ(BlockPrefix[19], "N100 ");
    EXPECT_EQ(BlockPrefix[300], "N1505 ");
}

TEST(BlockPrefix, EntriesAboveTheFilledOnesKeepWhatWasThere) {
    // The unnumbered refill blanks entries up to 12 and leaves entry 13 from the earlier fill,
    // where 5 × 13 + 5 gives N70.
    FillBlockPrefixes(20, true);
    FillBlockPrefixes(12, false);
    EXPECT_EQ(BlockPrefix[12], "");
    EXPECT_EQ(BlockPrefix[13], "N70 ");
}

struct AppendCase {
    const char* why;
    bool numbered;
    std::int16_t count;
    const char* lines;
    std::int32_t nextIndex;
};

const AppendCase kAppendCases[] = {
    {"three numbered turns start at entry 7", true, 3,
     "N40 G02 Z-0.0625 I-0.625\r\nN45 G02 Z-0.0625 I-0.625\r\nN50 G02 Z-0.0625 I-0.625\r\n", 10},
    {"unnumbered turns carry no prefix, each still ends its line", false, 3,
     "G02 Z-0.0625 I-0.625\r\nG02 Z-0.0625 I-0.625\r\nG02 Z-0.0625 I-0.625\r\n", 10},
    {"no turns give no text", true, 0, "", 7},
    {"a negative count gives no text either", true, -2, "", 7},
};

TEST(AppendNumberedLines, WritesTheLineOncePerTurn) {
    for (const AppendCase& c : kAppendCases) {
        SCOPED_TRACE(c.why);
        FillBlockPrefixes(12, c.numbered);
        // The stale 99 shows the call does not continue from BlockIndex. Output starts at entry 7
        // (N40 = 5 × 7 + 5) and leaves the index at 7 plus the count, 10 after three lines; a zero
        // or negative count leaves it at 7.
        BlockIndex = 99;  // left over from an earlier program: never the start
        EXPECT_EQ(AppendNumberedLines("G02 Z-0.0625 I-0.625", c.count), c.lines);
        EXPECT_EQ(BlockIndex, c.nextIndex);
    }
}

struct StripCase {
    const char* why;
    const char* text;
    const char* stripped;
};

// These pin the scanning rule: an N or n removes everything through the next blank, even inside a
// comment or across a line break. With no blank left after it, nothing from there on is removed;
// in "(END)" the N is followed by "D", so it stays.
const StripCase kStripCases[] = {
    {"numbers at the line starts go, the line breaks stay", "N10 G00 X1.25 Z0.1\r\nN15 Z0.1",
     "G00 X1.25 Z0.1\r\nZ0.1"},
    {"three-digit numbers go whole", "N95 G01 Z-1.0 F5.0\r\nN100 G00 Z0.1", "G01 Z-1.0 F5.0\r\nG00 Z0.1"},
    {"a small n counts as well", "n10 G00 X1\r\nn15 Z0", "G00 X1\r\nZ0"},
    {"an N inside a comment goes with the blank after it", "N65 X0.4056 (CLEAN UP PASS)\r\nN70 G00 X? Z?",
     "X0.4056 (CLEAUP PASS)\r\nG00 X? Z?"},
    {"the blank ending an N word may lie on the next line", "G00 XN\r\nZ1 X2", "G00 XX2"},
    {"a text without N stays", "G00 X1 Z2", "G00 X1 Z2"},
    {"the empty text stays", "", ""},
    {"from an N with no blank after it the rest stays", "N10 G00 X1 (END)", "G00 X1 (END)"},
    {"a text that is only an N word stays", "N10", "N10"},
};

TEST(StripBlockNumbers, RemovesEveryNWordWithItsBlank) {
    for (const StripCase& c : kStripCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(StripBlockNumbers(c.text), c.stripped);
    }
}

TEST(StripBlockNumbers, StripsALongProgramInOnePass) {
    // 200000 numbered lines: a search from the start after every removal would take minutes.
    std::string program, expected;
    for (int i = 0; i < 200000; ++i) {
        program += "N" + std::to_string(10 + 5 * i) + " G01 Z-1.0\r\n";
        expected += "G01 Z-1.0\r\n";
    }
    // One text of 4.4 million characters: the expected result checks correctness, and the test's
    // run time shows a stripper that rescans from the start.
    EXPECT_EQ(StripBlockNumbers(program), expected);
}

}  // namespace
