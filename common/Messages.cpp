/*
 * Every message goes through ShowMessageBox to the forms message-box service under one title.
 * Refusals empty the answer box before the message is shown, and typed input is checked one
 * character at a time.
 */
#include "common/Messages.h"

#include "common/NumberText.h"
#include "forms/Services.h"

namespace {
constexpr char kProgramMessageTitle[] = "Program Message";
}

void ShowProgramMessage(const std::string& text) {
    ShowMessageBox(text, forms::kOkExclamation, kProgramMessageTitle);
}

int ShowMessageBox(const std::string& prompt, int flags, const std::string& title) {
    return forms::MessageBoxes().Show(prompt, flags, title);
}

void RefuseAnswer(forms::TextBox& answer, const std::string& message) {
    answer.SetText("");
    ShowProgramMessage(message);
}

void RefuseNoSolution(forms::TextBox& answer) {
    RefuseAnswer(answer, kNoSolutionMessage);
}

std::int16_t IsNumericInput(const std::string& text) {
    int points = 0;
    int minuses = 0;
    for (int i = 1; i <= TextLength(text); ++i) {
        const std::string c = MidText(text, i, 1);
        if (IsDigitChar(c) == 0 && c != "." && c != "-") return 0;
        if (c == "." && ++points > 1) return 0;
        // A minus past the first place, or a second minus, fails; a lone "-" or "." still passes,
        // since no digit is required.
        if (c == "-" && (++minuses > 1 || i > 1)) return 0;
    }
    return 1;
}

std::int16_t IsDigitChar(const std::string& text) {
    const int code = CharCode(text);
    return code >= '0' && code <= '9' ? 1 : 0;
}

std::int16_t CountNonZero(const std::string& t1, const std::string& t2, const std::string& t3,
                          const std::string& t4, const std::string& t5) {
    std::int16_t count = 0;
    for (const std::string* text : {&t1, &t2, &t3, &t4, &t5}) {
        // Text with no leading number, or a number beyond the double range, reads as 0 and is not
        // counted, so "abc" adds nothing.
        if (ParseLeadingNumber(*text) != 0) ++count;
    }
    return count;
}
