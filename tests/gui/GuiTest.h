#pragma once
// A fixture for the Qt view on the offscreen platform: the real window host, message boxes and event
// loop; settings in memory and a recording platform, so nothing of the user's machine is touched.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "forms/Headless.h"
#include "forms/qt/QtView.h"
#include "tests/gui/frmGuiTest.h"

class GuiTest : public ::testing::Test {
  protected:
    GuiTest();
    ~GuiTest() override;

    // The test window, loaded and shown, its widgets exposed.
    frmGuiTest& ShowTestWindow();
    forms::qtview::FormWindow& WindowOf(const forms::Form& form);
    template <class W>
    W& Widget(const forms::Form& form, const char* name) {
        W* found = WindowOf(form).findChild<W*>(QString::fromLatin1(name));
        if (found == nullptr) throw std::runtime_error(std::string("no widget ") + name);
        return *found;
    }
    // Plays the user's part at the next message box: once one is shown, runs the answer with it.
    void AtNextMessageBox(std::function<void(QMessageBox&)> answer);
    // A click on the centre of the window's button through the window system, as the mouse gives it: a
    // modal window in the way refuses it, and the window takes the keyboard.
    void ClickAsTheMouseDoes(const forms::Form& form, const char* button);
    // Whether the keyboard is in the form's window, or comes there soon.
    bool KeyboardIn(const forms::Form& form);
    // Strikes the keys of the text one by one in the window, as the user types them.
    static void TypeKeys(QWindow* window, const char* text);
    // The names of the loaded windows, in load order.
    static std::vector<std::string> LoadedNames();

  private:
    forms::qtview::QtView view_;
    forms::MemorySettings settings_;
    forms::RecordingPlatform platform_;
    QTimer boxWatch_;
};
