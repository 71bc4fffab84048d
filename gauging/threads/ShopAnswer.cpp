#include "gauging/threads/ShopAnswer.h"

#include "common/Messages.h"

void ShowShopMessage(forms::TextBox& answerBox, const std::string& message) {
    if (message == kNoSolutionMessage || message == kChooseEntryMessage)
        return RefuseAnswer(answerBox, message);
    ShowProgramMessage(message);
}
