/*
 * Each test starts with gSplashDone cleared, so start-up runs the full splash sequence again.
 * StartProgram gets the home form through TheForm and shows it. CloseProgram unloads it only when
 * it is loaded, so a second call does nothing. ProvideCalculatorWindows registers a StandInWindow
 * factory for each window name the home window opens, but skips names whose class is already
 * registered. The lookups walk forms::LoadedForms in its own order and never load a form.
 */
#include "tests/shell/ShellTest.h"

#include <memory>
#include <stdexcept>

#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "shell/frmSplash.h"

ShellTest::ShellTest() {
    // The flag is global and outlives a test. TheCaptionSequenceRunsOncePerRun shows that a set
    // flag cuts the caption sequence short, so every fixture clears it.
    gSplashDone = false;
}

frmHome& ShellTest::StartProgram() {
    frmHome& home = TheForm<frmHome>();
    ShowForm(home);
    return home;
}

void ShellTest::CloseProgram() {
    // Does nothing when the home window is not loaded, so a test may call it after the window has
    // already gone.
    if (forms::Form* home = LoadedWindow("frmHome")) UnloadForm(*home);
}

void ShellTest::ProvideCalculatorWindows() {
    const char* windows[] = {"frmBallDrop",   "frmBallSub",      "frmCircleData",
                             "frmCirDivided", "frmCircSegments", "frmCounterSink",
                             "frmCusp",       "frmDDtoDMS",      "frmDistTwoPoints",
                             "frmRoll",       "frmDrillTip",     "frmPinInaDiamond",
                             "frmIK",         "frmIntersect",    "frmIpmIpr",
                             "frmWeight",     "frmMidTwoPoints", "frmMinMaxBall",
                             "frmPolar",      "frmPolygons",     "frmSfmToRpm",
                             "frmRotate",     "frmSinePlate",    "frmInclineOfLine",
                             "frmTangency",   "frmTap",          "frmTapers",
                             "frmArcCenter",  "frmThreeWire",    "frmTRC",
                             "frmTrigMain",   "frmTruePos",      "frmBallToBall",
                             "frmFaceToBall", "frmBoltCircle",   "frmGrid",
                             "form1",         "frmConversions",  "frmQuickCode"};
    for (const std::string name : windows)
        if (!forms::IsFormClassRegistered(name))
            forms::RegisterFormClass(name, [name] { return std::make_unique<StandInWindow>(name); });
}

forms::Form* ShellTest::LoadedWindow(const std::string& name) {
    for (forms::Form* form : forms::LoadedForms())
        if (form->Name() == name) return form;
    return nullptr;
}

std::vector<std::string> ShellTest::LoadedNames() {
    std::vector<std::string> names;
    for (const forms::Form* form : forms::LoadedForms()) names.push_back(form->Name());
    return names;
}

forms::TextBox& ShellTest::FirstTextBox(const std::string& window) {
    forms::Form* form = LoadedWindow(window);
    if (form == nullptr) throw std::logic_error(window + " is not open");
    for (forms::Control* control : form->Controls())
        if (auto* box = dynamic_cast<forms::TextBox*>(control)) return *box;
    throw std::logic_error(window + " has no text box");
}
