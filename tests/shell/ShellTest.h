#pragma once
// A fixture for the program shell: a fresh run (splash not yet shown), and stand-in windows for the
// calculators that other folders build, so the home window has something to open by name.

#include <string>
#include <vector>

#include "forms/Form.h"
#include "shell/frmHome.h"
#include "tests/support/HeadlessTest.h"

// A calculator window as the home window sees it: a class name and a box the user types into.
class StandInWindow : public forms::Form {
  public:
    explicit StandInWindow(const std::string& name) : Form(name) {}
    forms::TextBox Text1{*this, "Text1"};
};

class ShellTest : public HeadlessTest {
  protected:
    ShellTest();

    // The program starts as the desktop starts it: the home window loads (splash and wait included), then
    // shows.
    frmHome& StartProgram();
    // The user closes the home window with its close box.
    void CloseProgram();

    // Every window the home window opens gets a stand-in unless its own class is registered.
    static void ProvideCalculatorWindows();
    // The loaded window of that name, without loading it; nullptr when it is not loaded.
    static forms::Form* LoadedWindow(const std::string& name);
    static std::vector<std::string> LoadedNames();
    // The first text box of the loaded window of that name, where a user types first; the stand-ins
    // and the real calculators both have one.
    static forms::TextBox& FirstTextBox(const std::string& window);
};
