/*
 * Writes a calculation's answer into its window's answer box, or hands its refusal to the message
 * helpers.
 */
#include "common/ShopAnswer.h"

#include "common/Messages.h"

void ShowRefusal(forms::TextBox& answerBox, const ShopAnswer& answer) {
    if (answer.emptiesAnswerBox) return RefuseAnswer(answerBox, answer.refusal);
    // Other refusals leave the box as it was and only show the message.
    ShowProgramMessage(answer.refusal);
}

void ShowAnswer(forms::TextBox& answerBox, const ShopAnswer& answer) {
    if (answer.Refused()) return ShowRefusal(answerBox, answer);
    answerBox.SetText(answer.text);
}

void WriteAnswer(forms::TextBox& answerBox, const std::optional<std::string>& answer) {
    if (answer) return answerBox.SetText(*answer);
    RefuseNoSolution(answerBox);
}
