#include "tests/support/HeadlessTest.h"

#include "common/Settings.h"
#include "forms/Runtime.h"

HeadlessTest::HeadlessTest() {
    forms::ResetForms();
    forms::InstallMessageBoxes(&boxes);
    forms::InstallEventLoop(&loop);
    forms::InstallSettings(&settings);
    forms::InstallPlatform(&platform);
    forms::TheRegistry().Clear();
    gDecPlace = 4;
}

HeadlessTest::~HeadlessTest() {
    forms::ResetForms();
    forms::InstallMessageBoxes(nullptr);
    forms::InstallEventLoop(nullptr);
    forms::InstallSettings(nullptr);
    forms::InstallPlatform(nullptr);
    forms::TheRegistry().Clear();
}

std::vector<std::string> HeadlessTest::Prompts() const {
    std::vector<std::string> prompts;
    for (const auto& box : boxes.Shown()) prompts.push_back(box.prompt);
    return prompts;
}

std::string HeadlessTest::LastPrompt() const {
    return boxes.Shown().empty() ? "" : boxes.Shown().back().prompt;
}
