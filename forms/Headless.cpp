/*
 * Implements the headless services. Message boxes answer OK, except that Yes/No boxes take their
 * answers from a queue, and every box is recorded. The manual loop moves a clock one 1 ms step per
 * ProcessPendingEvents and runs the due timers of every loaded window. Settings, files and
 * startable programs live in maps and sets. HeadlessServices installs all four services, and on
 * both construction and destruction it unloads every window and empties the registry.
 */
#include "forms/Headless.h"

#include <algorithm>
#include <cmath>

#include "forms/Runtime.h"

namespace forms {

int RecordingMessageBoxes::Show(const std::string& prompt, int flags, const std::string& title) {
    int answer = kAnswerOk;
    // Only this exact flag value consumes a queued answer; any other flags, OK boxes included,
    // answer OK and leave the queue untouched.
    if (flags == kYesNoExclamation) {
        if (answers_.empty())
            throw UnansweredBoxError("no answer queued for the Yes/No box \"" + prompt + "\"");
        answer = answers_.front();
        answers_.pop_front();
    }
    // The box is recorded before the listener runs, so the listener already finds it in Shown().
    shown_.push_back({title, flags, prompt, answer});
    if (listener_) listener_(shown_.back());
    return answer;
}

void ManualEventLoop::ProcessPendingEvents() {
    ++processed_;
    now_ += kStepSeconds;
    RunDueTimers();
}

double ManualEventLoop::SecondsSinceMidnight() {
    // Wraps at 86400 seconds. Example: an offset of 86399.5 with now_ at 1.0 gives 0.5.
    return std::fmod(midnightOffset_ + now_, 86400.0);
}

void ManualEventLoop::RunModal(Form& form) {
    if (modalPlayer_) modalPlayer_(form);
    // Nothing else would end a modal showing headless, so a window still loaded and visible after
    // the player returns is an error.
    if (IsLoaded(&form) && form.Visible())
        throw std::logic_error("the modal window " + form.Name() +
                               " is still shown after its player returned");
}

void ManualEventLoop::Advance(double seconds) {
    const double end = now_ + seconds;
    while (now_ + kStepSeconds <= end + 1e-9) ProcessPendingEvents();
    now_ = std::max(now_, end);
}

void ManualEventLoop::RunDueTimers() {
    HandlerScope scope;  // a tick that unloads a window must not destroy it under this loop
    // Walks a copy of the loaded list, so loads and unloads during a tick cannot invalidate it.
    for (Form* form : LoadedForms()) {
        if (!IsLoaded(form)) continue;
        for (Control* control : form->Controls()) {
            auto* timer = dynamic_cast<Timer*>(control);
            if (timer == nullptr) continue;
            if (!timer->Enabled() || timer->Interval() <= 0) {
                timer->SetNextDue(-1);  // enabled again, it counts its interval from then
                continue;
            }
            // A timer seen enabled for the first time counts from the previous step. Example:
            // interval 100 at now 0.005 gives a due time of 0.104, not 0.105.
            if (timer->NextDue() < 0) timer->SetNextDue(now_ - kStepSeconds + timer->Interval() / 1000.0);
            if (timer->NextDue() > now_ + 1e-9) continue;
            // The next due time is set from now and before Fire, so a late tick fires once rather
            // than catching up.
            timer->SetNextDue(now_ + timer->Interval() / 1000.0);
            timer->Fire();
            // The window still exists until the scope ends, but its remaining timers must not
            // fire.
            if (!IsLoaded(form)) break;
        }
    }
}

namespace {
std::string SettingPath(const std::string& application, const std::string& section, const std::string& key) {
    return application + "\\" + section + "\\" + key;
}
}  // namespace

std::optional<std::string> MemorySettings::Read(const std::string& application, const std::string& section,
                                                const std::string& key) {
    auto found = values_.find(SettingPath(application, section, key));
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool MemorySettings::Write(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& value) {
    // A failing write leaves the stored value unchanged.
    if (failWrites_) return false;
    values_[SettingPath(application, section, key)] = value;
    return true;
}

bool RecordingPlatform::RunProgram(const std::string& program) {
    // Only programs allowed through AllowProgram start; others return false and are not recorded.
    if (startable_.count(program) == 0) return false;
    started_.push_back(program);
    return true;
}

PictureLoad RecordingPlatform::LoadPictureFile(const std::string& path) {
    return files_.count(path) > 0 ? PictureLoad::Loaded : PictureLoad::MissingFile;
}

HeadlessServices::HeadlessServices() {
    ResetForms();
    InstallMessageBoxes(&boxes);
    InstallEventLoop(&loop);
    InstallSettings(&settings);
    InstallPlatform(&platform);
    TheRegistry().Clear();
}

HeadlessServices::~HeadlessServices() {
    // nullptr reinstalls the built-in defaults, not whatever was installed before this object.
    ResetForms();
    InstallMessageBoxes(nullptr);
    InstallEventLoop(nullptr);
    InstallSettings(nullptr);
    InstallPlatform(nullptr);
    TheRegistry().Clear();
}

}  // namespace forms
