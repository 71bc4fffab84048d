/*
 * Shows a refusal, emptying the answer box only when the entries have no answer.
 */
#include "gauging/threads/ShopAnswer.h"

#include "common/Messages.h"

void ShowRefusal(forms::TextBox& answerBox, const ShopAnswer& answer) {
    if (answer.emptiesAnswerBox) return RefuseAnswer(answerBox, answer.refusal);
    ShowProgramMessage(answer.refusal);
}
