/*
 * Gives the windows their form, event-loop and platform operations; apart from unloading and
 * waiting, each forwards one call to the forms services.
 */
#include "common/WindowOps.h"

void UnloadOtherForms(const std::string& name) {
    for (forms::Form* form : forms::LoadedForms())
        if (forms::IsLoaded(form) && form->Name() != name) forms::UnloadForm(*form);
}

void WaitSeconds(float seconds) {
    // The monotonic clock keeps a wait across midnight as long as it was asked to be.
    const double start = forms::EventLoop().MonotonicSeconds();
    // Events are processed throughout, so timers and clicks still run; a wait of 0 or less fails
    // the first test and returns at once.
    while (forms::EventLoop().MonotonicSeconds() - start < static_cast<double>(seconds))
        forms::EventLoop().ProcessPendingEvents();
}

void ProcessPendingEvents() {
    forms::EventLoop().ProcessPendingEvents();
}

float SecondsSinceMidnight() {
    return static_cast<float>(forms::EventLoop().SecondsSinceMidnight());
}

bool RunProgram(const std::string& program) {
    return forms::Platform().RunProgram(program);
}

bool FileExists(const std::string& path) {
    return forms::Platform().FileExists(path);
}

std::string ProgramFolder() {
    return forms::Platform().ProgramFolder();
}

forms::PictureLoad LoadPictureFile(const std::string& path) {
    return forms::Platform().LoadPictureFile(path);
}
