#pragma once
// The event loop of a hole-list window's one repaint between its waiting line and its list: it records
// the answer box as the window shows it then, and lets a test play what the user does meanwhile.

#include <functional>
#include <string>
#include <vector>

#include "forms/Headless.h"

class RepaintProbe : public forms::ManualEventLoop {
  public:
    explicit RepaintProbe(std::function<std::string()> answerText) : answerText_(std::move(answerText)) {
        forms::InstallEventLoop(this);
    }
    ~RepaintProbe() override { forms::InstallEventLoop(nullptr); }
    RepaintProbe(const RepaintProbe&) = delete;
    RepaintProbe& operator=(const RepaintProbe&) = delete;

    void ProcessPendingEvents() override {
        ++calls;
        shown.push_back(answerText_());
        if (meanwhile) meanwhile();
        ManualEventLoop::ProcessPendingEvents();
    }

    int calls = 0;
    std::vector<std::string> shown;
    std::function<void()> meanwhile;

  private:
    std::function<std::string()> answerText_;
};
