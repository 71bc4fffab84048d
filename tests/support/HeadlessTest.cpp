/*
 * Reads the recorded message boxes and hooks box showings to snapshot an answer box's text.
 */
#include "tests/support/HeadlessTest.h"

#include "common/Settings.h"

HeadlessTest::HeadlessTest() {
    gDecPlace = 4;
}

std::vector<std::string> HeadlessTest::Prompts() const {
    std::vector<std::string> prompts;
    for (const auto& box : boxes.Shown()) prompts.push_back(box.prompt);
    return prompts;
}

std::string HeadlessTest::LastPrompt() const {
    return boxes.Shown().empty() ? "" : boxes.Shown().back().prompt;
}

void HeadlessTest::RecordAnswerWhileShown(const forms::TextBox& answer) {
    // The lambda keeps a reference, so answer must outlive every later box showing.
    boxes.OnShown([this, &answer](const forms::ShownBox&) { answersWhileShown.push_back(answer.Text()); });
}
