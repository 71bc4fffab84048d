#pragma once
// A fixture that isolates a test from the user's machine and from the test before it: recorded message
// boxes, a manual clock, settings in memory, a recording platform and an empty registry; no window
// loaded and 4 decimal places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Control.h"
#include "forms/Headless.h"

class HeadlessTest : public ::testing::Test, public forms::HeadlessServices {
  protected:
    HeadlessTest();

    // The prompts of the boxes shown so far, in order.
    std::vector<std::string> Prompts() const;
    // The prompt of the last box shown, or the empty text.
    std::string LastPrompt() const;

    // From now on, each message box that shows records what the answer box holds at that moment.
    void RecordAnswerWhileShown(const forms::TextBox& answer);
    std::vector<std::string> answersWhileShown;
};
