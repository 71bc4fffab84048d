/*
 * Covers the input checks and the message boxes. IsNumericInput and IsDigitChar return 1 or 0 as a
 * 16-bit integer, and CountNonZero counts how many of five texts read as non-zero. The box
 * functions run under the HeadlessTest fixture, whose boxes member records each box shown and
 * hands back queued answers. The refusal helpers both empty an answer box and show an error.
 */
#include <gtest/gtest.h>

#include "common/Messages.h"
#include "forms/Form.h"
#include "tests/support/HeadlessTest.h"

namespace {

TEST(IsNumericInput, AcceptsOnlyAPlainDecimalNumber) {
    struct Case {
        const char* why;
        const char* text;
        std::int16_t result;
    };
    // Digits, one point and a leading minus pass. A lone "-", a lone "." and "" pass as well, so
    // callers still have to read and check the value. Blanks, a plus sign, an exponent and a comma
    // all fail.
    const Case kCases[] = {
        {"decimal", "12.5", 1},
        {"negative decimal", "-12.5", 1},
        {"zero", "0", 1},
        {"no whole digits", ".5", 1},
        {"negative, no whole digits", "-.5", 1},
        {"a minus alone", "-", 1},
        {"a point alone", ".", 1},
        {"the empty text passes; windows test for empty boxes", "", 1},
        {"second point", "1.2.3", 0},
        {"second minus", "--5", 0},
        {"minus after the digits", "5-", 0},
        {"minus inside", "1-2", 0},
        {"leading blank", " 5", 0},
        {"trailing blank", "5 ", 0},
        {"plus sign", "+5", 0},
        {"exponent", "1e3", 0},
        {"comma", "1,5", 0},
        {"letters", "abc", 0},
        {"degree sign", "12\xB0", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(IsNumericInput(c.text), c.result);
    }
}

TEST(IsDigitChar, AcceptsZeroToNine) {
    EXPECT_EQ(IsDigitChar("7"), 1);
    EXPECT_EQ(IsDigitChar("0"), 1);
    EXPECT_EQ(IsDigitChar("9"), 1);
    EXPECT_EQ(IsDigitChar("a"), 0);
    EXPECT_EQ(IsDigitChar("."), 0);
    EXPECT_EQ(IsDigitChar("-"), 0);
    EXPECT_EQ(IsDigitChar("/"), 0);  // the code just below "0"
    EXPECT_EQ(IsDigitChar(":"), 0);  // the code just above "9"
}

TEST(CountNonZero, CountsTextsThatReadAsNonZero) {
    struct Case {
        const char* why;
        const char* texts[5];
        std::int16_t count;
    };
    // Each text is read by its leading number, so "12abc" counts as 12, "1,5" as 1 and "1e3" as
    // 1000, while "-0", " " and "abc" read as zero.
    const Case kCases[] = {
        {"negative values count, empty and letters do not", {"1", "", "0", "-2", "x"}, 2},
        {"five empty texts", {"", "", "", "", ""}, 0},
        {"spellings of zero", {"0.0", "00", "-0", " ", "abc"}, 0},
        {"leading numbers count", {"12abc", "1,5", ".5", "1e3", "5"}, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CountNonZero(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]), c.count);
    }
}

class MessagesTest : public HeadlessTest {};

TEST_F(MessagesTest, ProgramMessageIsAnOkBoxWithExclamation) {
    ShowProgramMessage("Error, Values must be greater than zero");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "Program Message");
    // 48 is the exclamation flag that the test name describes.
    EXPECT_EQ(boxes.Shown()[0].flags, 48);
    EXPECT_EQ(boxes.Shown()[0].prompt, "Error, Values must be greater than zero");
}

TEST_F(MessagesTest, MessageBoxReturnsTheButtonPressed) {
    // Only one answer is queued. The first box returns 7, and the second, with no answer left,
    // returns 1.
    boxes.QueueAnswer(7);
    EXPECT_EQ(ShowMessageBox("Continue?", 52, "Verification"), 7);
    EXPECT_EQ(ShowMessageBox("Note", 48, "IMPORTANT MESSAGE"), 1);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].title, "Verification");
    EXPECT_EQ(boxes.Shown()[0].flags, 52);
    EXPECT_EQ(boxes.Shown()[0].prompt, "Continue?");
    EXPECT_EQ(boxes.Shown()[1].title, "IMPORTANT MESSAGE");
}

TEST_F(MessagesTest, RefusalEmptiesTheAnswerBoxAndShowsTheMessage) {
    forms::Form window("frmAnswer");
    forms::TextBox answer(window, "txtAnswer");
    answer.SetText("Cusp Height=  .25");
    // RefuseNoSolution clears the text box, and Prompts() holds exactly one message, so nothing
    // else was shown.
    RefuseNoSolution(answer);
    EXPECT_EQ(answer.Text(), "");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});

    answer.SetText("Weight=  1");
    // RefuseAnswer shows the message it is given. kChooseEntryMessage yields the choose-from-list
    // error.
    RefuseAnswer(answer, kChooseEntryMessage);
    EXPECT_EQ(answer.Text(), "");
    EXPECT_EQ(LastPrompt(), "Error, Please choose an entry from the list.");
}

}  // namespace
