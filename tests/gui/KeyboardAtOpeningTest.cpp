// The keyboard when a window comes up. A machinist types at once: the box that has the keyboard must have
// its text selected, as when tabbed into, or the first digit lands before the text already there and the
// answer is wrong without a warning. A control without text must show its focus frame, or the keys typed
// at it vanish unseen.

#include <QApplication>
#include <QRadioButton>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <iterator>
#include <string>

#include "forms/Runtime.h"
#include "geometry/circles/frmPolar.h"
#include "geometry/circles/frmPolarView.h"
#include "tests/gui/GuiTest.h"

namespace {

class KeyboardAtOpeningTest : public GuiTest {
  protected:
    // Present X 1, Tab, Present Y 2, Tab, Distance 10, Tab, Angle 30, as the keys are struck.
    void TypePolarEntries(const forms::Form& polar) {
        QWindow* window = WindowOf(polar).windowHandle();
        const char* const entries[] = {"1", "2", "10", "30"};
        for (std::size_t i = 0; i < std::size(entries); ++i) {
            if (i > 0) QTest::keyClick(window, Qt::Key_Tab);
            TypeKeys(window, entries[i]);
        }
    }
};

TEST_F(KeyboardAtOpeningTest, TypingIntoPolarAsItOpensReplacesThePresentPosition) {
    enum class Opening { First, AfterHiding, BroughtForward, Modal };
    struct Case {
        const char* why;
        Opening opening;
    };
    const Case kCases[] = {
        {"opened for the first time: the X box holds 0", Opening::First},
        {"5 typed in the X box, hidden, shown again from another window", Opening::AfterHiding},
        {"5 typed in the X box, brought forward again over another window", Opening::BroughtForward},
        {"shown modal", Opening::Modal},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& polar = forms::TheForm<frmPolar>();
        std::string typedX;
        std::string answer;
        const auto typeAndCalculate = [&] {
            TypePolarEntries(polar);
            typedX = polar.txtXPolarPresent.Text();
            ClickAsTheMouseDoes(polar, "Command1");
            answer = polar.txtPolarAns.Text();
        };
        if (c.opening == Opening::Modal) {
            QTimer user;
            user.setInterval(10);
            user.callOnTimeout([&] {
                if (QApplication::activeWindow() != &WindowOf(polar)) return;
                user.stop();
                typeAndCalculate();
                forms::HideForm(polar);
            });
            user.start();
            forms::ShowForm(polar, forms::ShowMode::Modal);
        } else {
            forms::ShowForm(polar);
            ASSERT_TRUE(KeyboardIn(polar));
            if (c.opening != Opening::First) {
                QWindow* window = WindowOf(polar).windowHandle();
                QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(window, '5');
                ASSERT_EQ(polar.txtXPolarPresent.Text(), "5");
                if (c.opening == Opening::AfterHiding) forms::HideForm(polar);
                auto& other = forms::TheForm<frmPolarView>();
                forms::ShowForm(other);
                ASSERT_TRUE(KeyboardIn(other));
                forms::ShowForm(polar);
                ASSERT_TRUE(KeyboardIn(polar));
            }
            typeAndCalculate();
        }
        EXPECT_EQ(typedX, "1");
        EXPECT_EQ(answer, "X=  9.6603\r\nY=  7");
        forms::ResetForms();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KeyboardAtOpeningTest, AnOptionButtonWithTheKeyboardShowsItsFocusFrame) {
    struct Case {
        const char* why;
        const char* window;
        const char* first;
    };
    const Case kCases[] = {
        {"SFM <--> RPM", "frmSfmToRpm", "optRpm"},
        {"DD <--> DMS", "frmDDtoDMS", "optDMS"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        forms::Form& form = *forms::FormByName(c.window);
        forms::ShowForm(form);
        ASSERT_TRUE(KeyboardIn(form));
        auto& option = Widget<QRadioButton>(form, c.first);
        EXPECT_EQ(QApplication::focusWidget(), &option);
        // The state the style draws the button with: its focus frame shows only after keyboard use.
        QStyleOptionButton drawn;
        drawn.initFrom(&option);
        EXPECT_TRUE(drawn.state.testFlag(QStyle::State_HasFocus));
        EXPECT_TRUE(drawn.state.testFlag(QStyle::State_KeyboardFocusChange));
        forms::ResetForms();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
