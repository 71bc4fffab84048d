// The area/volume input window opens beside the shape list, never over it: the list stays in sight for
// the next pick, and both windows lie wholly on the screen.

#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>

#include "areavolume/form1.h"
#include "areavolume/form2.h"
#include "forms/Runtime.h"
#include "tests/gui/GuiTest.h"

namespace {

class ShapeWindowPlacementTest : public GuiTest {};

TEST_F(ShapeWindowPlacementTest, TheInputWindowOpensBesideTheShapeList) {
    struct Case {
        const char* why;
        bool listAtRightEdge;
    };
    const Case kCases[] = {
        {"room on the right: it opens there", false},
        {"no room on the right: it opens on the left", true},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& list = forms::TheForm<form1>();
        forms::ShowForm(list);
        QWidget& listWindow = WindowOf(list);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&listWindow));
        const int listLeft = c.listAtRightEdge ? screen.right() + 1 - listWindow.frameGeometry().width() : 0;
        listWindow.move(listLeft, screen.top() + 40);

        list.lstArea.UserPick(7);
        QWidget& inputWindow = WindowOf(forms::TheForm<form2>());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&inputWindow));
        const QRect listFrame = listWindow.frameGeometry();
        const QRect inputFrame = inputWindow.frameGeometry();
        EXPECT_EQ(inputFrame.top(), listFrame.top());
        if (c.listAtRightEdge)
            EXPECT_EQ(inputFrame.right() + 1, listFrame.left());
        else
            EXPECT_EQ(inputFrame.left(), listFrame.right() + 1);
        EXPECT_TRUE(screen.contains(inputFrame));
        EXPECT_FALSE(inputFrame.intersects(listFrame));
        forms::ResetForms();
    }
}

}  // namespace
