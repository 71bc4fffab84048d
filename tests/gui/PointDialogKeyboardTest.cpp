// Shift and rotation of points entered from the keyboard, as a machinist enters a list: X, Tab, Y, then a
// click on "Next Point". Every showing of the point dialog must start in its X box, or the keys of the
// next point land in the wrong boxes and the answer is wrong without a warning. Between two points no other
// window may take the keyboard: a key typed then would land in the calculator or the home list.

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "forms/Runtime.h"
#include "geometry/points/frmPointsRotate.h"
#include "geometry/points/frmRotate.h"
#include "tests/gui/GuiTest.h"

namespace {

class PointDialogKeyboardTest : public GuiTest {};

struct TypedPoint {
    const char* x;
    const char* y;
};

frmPointsRotate* ShownPointDialog() {
    for (forms::Form* form : forms::LoadedForms())
        if (auto* dialog = dynamic_cast<frmPointsRotate*>(form); dialog != nullptr && dialog->Visible())
            return dialog;
    return nullptr;
}

TEST_F(PointDialogKeyboardTest, EveryPointTypedXTabYLandsInItsBoxes) {
    auto& rotate = forms::TheForm<frmRotate>();
    forms::ShowForm(rotate);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(rotate)));
    rotate.txtXNewOrigin.UserType("1");
    rotate.txtYNewOrigin.UserType("2");
    rotate.txtRotateDeg.UserType("30");
    rotate.cboPoints.UserType("3");

    const std::vector<TypedPoint> points = {{"3", "2"}, {"0", "2"}, {"1", "2"}};
    std::size_t next = 0;
    std::string served;
    std::vector<std::string> keyboardAtShowing;
    std::vector<std::string> windowsWithKeyboard;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* window) {
            if (window != nullptr) windowsWithKeyboard.push_back(window->title().toStdString());
        });
    QElapsedTimer waited;
    waited.start();
    QTimer user;
    user.setInterval(10);
    user.callOnTimeout([&] {
        frmPointsRotate* dialog = ShownPointDialog();
        if (dialog != nullptr && waited.hasExpired(5000)) {
            ADD_FAILURE() << "the dialog never took the keyboard";
            forms::UnloadForm(*dialog);
            return;
        }
        if (dialog == nullptr || next == points.size() || dialog->lblPointNum.Caption() == served) return;
        QWindow* window = WindowOf(*dialog).windowHandle();
        if (QGuiApplication::focusWindow() != window) return;  // not yet active
        served = dialog->lblPointNum.Caption();
        const QWidget* focused = QApplication::focusWidget();
        keyboardAtShowing.push_back(focused != nullptr ? focused->objectName().toStdString() : "");
        TypeKeys(window, points[next].x);
        QTest::keyClick(window, Qt::Key_Tab);
        TypeKeys(window, points[next].y);
        ++next;
        ClickAsTheMouseDoes(*dialog, "Command1");
    });
    user.start();
    ClickAsTheMouseDoes(rotate, "Command1");
    user.stop();
    EXPECT_TRUE(KeyboardIn(rotate));
    QObject::disconnect(watch);

    EXPECT_EQ(keyboardAtShowing, (std::vector<std::string>{"txtXtoShift", "txtXtoShift", "txtXtoShift"}));
    EXPECT_EQ(windowsWithKeyboard,
              (std::vector<std::string>{"Points for Rotation", "Shift and Rotation of Points"}));
    EXPECT_EQ(rotate.txtRotated.Text(), "X 1.7321 Y 1\r\nX-.866 Y-.5\r\nX 0 Y 0\r\n");
}

}  // namespace
