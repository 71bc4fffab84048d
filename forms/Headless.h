#pragma once
// Headless services for tests and formscript: recorded message boxes answered from a queue, a manual
// clock on which waits and timer ticks run at once, settings in memory, and a platform that records
// the programs it was asked to start.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Services.h"

namespace forms {

// A Yes/No box came up and the test had queued no answer for it.
class UnansweredBoxError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ShownBox {
    std::string title;
    int flags;
    std::string prompt;
    int answer;
};

class RecordingMessageBoxes : public MessageBoxService {
  public:
    int Show(const std::string& prompt, int flags, const std::string& title) override;
    // The answer (6 or 7) for the next Yes/No box.
    void QueueAnswer(int answer) { answers_.push_back(answer); }
    const std::vector<ShownBox>& Shown() const { return shown_; }
    void ClearShown() { shown_.clear(); }
    // Called for every box as it is shown, with the answer it gets.
    void OnShown(std::function<void(const ShownBox&)> listener) { listener_ = std::move(listener); }

  private:
    std::deque<int> answers_;
    std::vector<ShownBox> shown_;
    std::function<void(const ShownBox&)> listener_;
};

// Time moves only when a handler processes events or the test says so. Each ProcessPendingEvents call
// moves the clock one step on and runs the timers that fell due.
class ManualEventLoop : public EventLoopService {
  public:
    static constexpr double kStepSeconds = 0.001;

    void ProcessPendingEvents() override;
    double MonotonicSeconds() override { return now_; }
    double SecondsSinceMidnight() override;
    void RunModal(Form& form) override;

    // Lets time pass, running timers as they fall due.
    void Advance(double seconds);
    // Sets the wall clock: the seconds since midnight at monotonic time zero.
    void SetMidnightOffset(double seconds) { midnightOffset_ = seconds; }
    // Plays the user's part while a modal window is shown; it must hide or unload that window.
    void OnModal(std::function<void(Form&)> player) { modalPlayer_ = std::move(player); }
    int ProcessedEventCount() const { return processed_; }

  private:
    void RunDueTimers();
    double now_ = 0;
    double midnightOffset_ = 0;
    int processed_ = 0;
    std::function<void(Form&)> modalPlayer_;
};

class MemorySettings : public SettingsStore {
  public:
    std::optional<std::string> Read(const std::string& application, const std::string& section,
                                    const std::string& key) override;
    bool Write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;
    // Makes every later write fail, as a full disk or a read-only file would.
    void FailWrites(bool fail) { failWrites_ = fail; }

  private:
    std::map<std::string, std::string> values_;  // "application\section\key" -> value
    bool failWrites_ = false;
};

class RecordingPlatform : public PlatformService {
  public:
    bool RunProgram(const std::string& program) override;
    bool FileExists(const std::string& path) override { return files_.count(path) > 0; }
    std::string ProgramFolder() override { return programFolder_; }
    PictureLoad LoadPictureFile(const std::string& path) override;

    void AddFile(const std::string& path) { files_.insert(path); }
    void AllowProgram(const std::string& program) { startable_.insert(program); }
    void SetProgramFolder(const std::string& folder) { programFolder_ = folder; }
    const std::vector<std::string>& Started() const { return started_; }

  private:
    std::set<std::string> files_;
    std::set<std::string> startable_;
    std::vector<std::string> started_;
    std::string programFolder_ = "/opt/fenrow";
};

// All four headless services, installed for the life of this object with no window loaded and an
// empty registry; the desktop's services come back when it ends.
struct HeadlessServices {
    HeadlessServices();
    ~HeadlessServices();
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    RecordingMessageBoxes boxes;
    ManualEventLoop loop;
    MemorySettings settings;
    RecordingPlatform platform;
};

}  // namespace forms
