/*
 * Routes a ball answer into its answer box or through message boxes, and reads angles typed as
 * decimal degrees or dd.mmss.
 */
#include "gauging/balls/BallWindows.h"

#include "common/AngleText.h"
#include "common/Messages.h"
#include "common/NumberText.h"

namespace {

void ShowMessages(const BallAnswer& answer) {
    for (const std::string& message : answer.messages) ShowProgramMessage(message);
}

}  // namespace

double ReadAngleEntry(const std::string& text, int dmsValue) {
    return dmsValue == 1 ? ParseLeadingNumber(DMStoDD(text)) : ParseLeadingNumber(text);
}

void ShowBallAnswer(forms::TextBox& answerBox, const BallAnswer& answer) {
    if (answer.text.empty()) {
        // With no text, each message is handed to RefuseAnswer with the box, and nothing goes
        // through ShowProgramMessage.
        for (const std::string& message : answer.messages) RefuseAnswer(answerBox, message);
        return;
    }
    ShowMessages(answer);
    answerBox.SetText(answer.text);
}

void ShowBallAdvice(const BallAnswer& answer) {
    ShowMessages(answer);
    if (!answer.text.empty()) ShowProgramMessage(answer.text);
}
