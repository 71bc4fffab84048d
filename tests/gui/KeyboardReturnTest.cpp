// A window that another window opened hands the keyboard back to that window when it goes. Were it
// handed to the home window instead, the next arrow key would walk the home list and open another
// calculator, and Alt+F4 would end the program with every calculator open.

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "forms/Runtime.h"
#include "tests/gui/GuiTest.h"

namespace {

class KeyboardReturnTest : public GuiTest {
  protected:
    // Start-up as the program runs it; the home list has the keyboard.
    forms::Form& StartProgram() {
        forms::Form& home = *forms::FormByName("frmHome");
        forms::ShowForm(home);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(home)));
        return home;
    }

    // The user picks the calculator in the home list; it opens with the keyboard.
    forms::Form& OpenFromHome(forms::Form& home, const std::string& entry) {
        auto& list = static_cast<forms::ListBox&>(*home.FindControl("lstSelection"));
        for (int index = 0; index < list.ListCount(); ++index)
            if (list.List(index) == entry) list.UserPick(index);
        return WindowOpenedBy(home);
    }

    // The window that takes the keyboard from the given one, once it has it.
    forms::Form& WindowOpenedBy(const forms::Form& opener) {
        forms::Form* active = nullptr;
        const auto taken = [&] {
            active = FormWithKeyboard();
            return active != nullptr && active != &opener;
        };
        if (!QTest::qWaitFor(taken)) throw std::runtime_error("no window took the keyboard");
        return *active;
    }

    forms::Form* FormWithKeyboard() {
        for (forms::Form* form : forms::LoadedForms())
            if (WindowOf(*form).windowHandle() == QGuiApplication::focusWindow()) return form;
        return nullptr;
    }

    // The window's close box.
    void CloseBox(const forms::Form& form) { WindowOf(form).close(); }

    // Enters one point, 1 and 2, in the rotation dialog whenever it is shown with the keyboard.
    void AnswerPointDialog(QTimer& user) {
        user.setInterval(10);
        user.callOnTimeout([this] {
            forms::Form* dialog = FormWithKeyboard();
            if (dialog == nullptr || dialog->Name() != "frmPointsRotate") return;
            QWindow* window = QGuiApplication::focusWindow();
            QTest::keyClick(window, '1');
            QTest::keyClick(window, Qt::Key_Tab);
            QTest::keyClick(window, '2');
            ClickAsTheMouseDoes(*dialog, "Command1");
        });
        user.start();
    }

    void UnloadAllBut(const forms::Form& home) {
        for (forms::Form* form : forms::LoadedForms())
            if (form != &home) forms::UnloadForm(*form);
    }
};

TEST_F(KeyboardReturnTest, ClosingAWindowGivesTheKeyboardBackToItsOpener) {
    struct Case {
        const char* why;
        const char* calculator;  // its home list entry
        // Opens a window from the calculator and closes it again, as the user does.
        std::function<void(forms::Form& calculator)> openAndClose;
    };
    const Case kCases[] = {
        {"Old Points' Exit", "Shift and Rotation of Points",
         [this](forms::Form& calculator) {
             ClickAsTheMouseDoes(calculator, "Command2");
             ClickAsTheMouseDoes(WindowOpenedBy(calculator), "Command1");
         }},
        {"a picture window's close box", "Sine Plate",
         [this](forms::Form& calculator) {
             ClickAsTheMouseDoes(calculator, "Command3");
             CloseBox(WindowOpenedBy(calculator));
         }},
        {"the rotation dialog after its last point", "Shift and Rotation of Points",
         [this](forms::Form& calculator) {
             static_cast<forms::TextBox&>(*calculator.FindControl("txtRotateDeg")).UserType("30");
             static_cast<forms::TextBox&>(*calculator.FindControl("cboPoints")).UserType("1");
             QTimer user;
             AnswerPointDialog(user);
             ClickAsTheMouseDoes(calculator, "Command1");
         }},
        {"a tangency solver's close box", "Tangency Points & Distances",
         [this](forms::Form& calculator) {
             static_cast<forms::ListBox&>(*calculator.FindControl("lstTpoints")).UserPick(0);
             CloseBox(WindowOpenedBy(calculator));
         }},
    };
    forms::Form& home = StartProgram();
    const auto& homeList = static_cast<const forms::ListBox&>(*home.FindControl("lstSelection"));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        forms::Form& calculator = OpenFromHome(home, c.calculator);
        ASSERT_EQ(homeList.Text(), c.calculator);
        c.openAndClose(calculator);
        EXPECT_TRUE(KeyboardIn(calculator));
        if (QWindow* keyboard = QGuiApplication::focusWindow()) QTest::keyClick(keyboard, Qt::Key_Down);
        EXPECT_EQ(homeList.Text(), c.calculator) << "the arrow key walked the home list";
        UnloadAllBut(home);
    }
}

// Its opener closed first, the window that goes leaves the keyboard to the window system.
TEST_F(KeyboardReturnTest, AClosedOpenerStaysClosed) {
    forms::Form& home = StartProgram();
    forms::Form& rotation = OpenFromHome(home, "Shift and Rotation of Points");
    ClickAsTheMouseDoes(rotation, "Command2");
    forms::Form& oldPoints = WindowOpenedBy(rotation);
    CloseBox(rotation);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClickAsTheMouseDoes(oldPoints, "Command1");
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"frmHome"});
}

}  // namespace
