#pragma once
// Window operations and the platform operations the windows call.

#include <string>

#include "forms/Runtime.h"
#include "forms/Services.h"

using forms::HideForm;
using forms::LoadedForms;
using forms::ShowForm;
using forms::ShowMode;
using forms::TheForm;
using forms::UnloadForm;

// Closes every loaded window whose name differs from the given one (exact, case-sensitive).
void UnloadOtherForms(const std::string& name);
// Waits at least that many seconds while processing window events; 0 or less returns at once.
void WaitSeconds(float seconds);
void ProcessPendingEvents();
float SecondsSinceMidnight();

bool RunProgram(const std::string& program);
bool FileExists(const std::string& path);
std::string ProgramFolder();
forms::PictureLoad LoadPictureFile(const std::string& path);
