/*
 * Sets up one QApplication for the whole test run and gives each test fresh forms with in-memory
 * settings and a recording platform, removed again when the test ends. The helpers find a form's
 * window and widgets through the view's host. They answer a message box by polling for the active
 * modal widget on a timer, and they send clicks and keys through the window system.
 */
#include "tests/gui/GuiTest.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>
#include <memory>

#include "forms/Runtime.h"

namespace {

// One application for the whole test program, on the offscreen platform unless told otherwise. It goes
// before the program exits, while everything it uses still exists.
class ApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // A platform already chosen in the environment is kept, so the tests can also run on a
        // visible screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_);
        // Without this, closing the last test window would quit the application that later tests
        // still use.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { application_.reset(); }

  private:
    int argc_ = 1;
    // QApplication keeps references to argc and argv, so both live as members for as long as the
    // application exists.
    char name_[17] = "fenrow_gui_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

// gtest takes ownership of the environment and runs its SetUp before the first test.
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

GuiTest::GuiTest() {
    forms::ResetForms();
    forms::InstallSettings(&settings_);
    // The fixture's own services are installed here and removed in the destructor, before the
    // members they point to are destroyed.
    forms::InstallPlatform(&platform_);
}

GuiTest::~GuiTest() {
    // The watch timer stops first, so its callback cannot look for a box after the test's forms
    // are gone.
    boxWatch_.stop();
    forms::ResetForms();
    forms::InstallPlatform(nullptr);
    forms::InstallSettings(nullptr);
    // Let the windows of this test go before the next one starts.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmGuiTest& GuiTest::ShowTestWindow() {
    auto& form = forms::TheForm<frmGuiTest>();
    forms::ShowForm(form);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(form)));
    return form;
}

forms::qtview::FormWindow& GuiTest::WindowOf(const forms::Form& form) {
    forms::qtview::FormWindow* window = view_.Host().WindowOf(form);
    if (window == nullptr) throw std::runtime_error("no window for " + form.Name());
    return *window;
}

void GuiTest::AtNextMessageBox(std::function<void(QMessageBox&)> answer) {
    boxWatch_.setInterval(10);
    // Each call adds a callback. Once a visible box is found, the timer stops and drops all its
    // connections, so the answer runs only once.
    boxWatch_.callOnTimeout([this, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        boxWatch_.stop();
        boxWatch_.disconnect();
        answer(*box);
    });
    boxWatch_.start();
}

void GuiTest::ClickAsTheMouseDoes(const forms::Form& form, const char* button) {
    QWidget& widget = Widget<QPushButton>(form, button);
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(window, widget.rect().center()));
}

bool GuiTest::KeyboardIn(const forms::Form& form) {
    // qWaitFor keeps processing events and polls until the window has the keyboard or the wait
    // times out.
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == WindowOf(form).windowHandle(); });
}

void GuiTest::TypeKeys(QWindow* window, const char* text) {
    // Each byte becomes its own key click sent to the window.
    for (const char* key = text; *key != '\0'; ++key) QTest::keyClick(window, *key);
}

std::vector<std::string> GuiTest::LoadedNames() {
    std::vector<std::string> names;
    for (const forms::Form* form : forms::LoadedForms()) names.push_back(form->Name());
    return names;
}
