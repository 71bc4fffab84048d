// The area/volume input window opens beside the shape list, never over it: the list stays in sight for
// the next pick, and both windows lie wholly on the screen. The window system frames a window only some
// time after it is shown, so the window must be placed, frame included, before it shows.

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>

#include "areavolume/form1.h"
#include "areavolume/form2.h"
#include "forms/Runtime.h"
#include "tests/gui/GuiTest.h"

namespace {

class ShapeWindowPlacementTest : public GuiTest {};

// Notes where a window stood when it was shown.
class ShowWatch : public QObject {
  public:
    QPoint shownAt;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) shownAt = static_cast<QWidget*>(watched)->pos();
        return false;
    }
};

TEST_F(ShapeWindowPlacementTest, TheInputWindowOpensBesideTheShapeListWhollyOnTheScreen) {
    enum class Height { NearTop, AtBottom, PartlyBelow };
    struct Case {
        const char* why;
        bool listAtRightEdge;
        Height listHeight;
    };
    const Case kCases[] = {
        {"room on the right: it opens there", false, Height::NearTop},
        {"no room on the right: it opens on the left", true, Height::NearTop},
        {"the list at the bottom of the screen: pulled up, frame included", false, Height::AtBottom},
        {"the list partly below the screen: pulled up, frame included", false, Height::PartlyBelow},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& list = forms::TheForm<form1>();
        forms::ShowForm(list);
        QWidget& listWindow = WindowOf(list);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&listWindow));
        const int listHeight = listWindow.frameGeometry().height();
        const int listLeft = c.listAtRightEdge ? screen.right() + 1 - listWindow.frameGeometry().width() : 0;
        const int listTop = c.listHeight == Height::NearTop    ? screen.top() + 40
                            : c.listHeight == Height::AtBottom ? screen.bottom() + 1 - listHeight
                                                               : screen.bottom() + 1 - listHeight / 2;
        listWindow.move(listLeft, listTop);

        ShowWatch watch;
        QWidget& inputWindow = WindowOf(forms::TheForm<form2>());
        inputWindow.installEventFilter(&watch);
        list.lstArea.UserPick(7);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&inputWindow));
        const QRect listFrame = listWindow.frameGeometry();
        const QRect inputFrame = inputWindow.frameGeometry();
        if (c.listHeight == Height::NearTop) {
            EXPECT_EQ(inputFrame.top(), listFrame.top());
        }
        if (c.listAtRightEdge)
            EXPECT_EQ(inputFrame.right() + 1, listFrame.left());
        else
            EXPECT_EQ(inputFrame.left(), listFrame.right() + 1);
        EXPECT_TRUE(screen.contains(inputFrame));
        EXPECT_EQ(watch.shownAt, inputFrame.topLeft()) << "moved after it showed";
        EXPECT_FALSE(inputFrame.intersects(listFrame));
        forms::ResetForms();
    }
}

}  // namespace
