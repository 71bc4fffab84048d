// A frame's border and title keep clear of the controls placed inside it: option buttons and check boxes
// are drawn on the frame's own surface, so a border line running under them crosses their circles and
// boxes. The layouts place the first control a little below the frame's top edge, where a desktop group
// box has already drawn its title on the border.

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <string>

#include "forms/Headless.h"
#include "forms/Runtime.h"
#include "forms/Services.h"
#include "forms/qt/FormWindow.h"
#include "tests/gui/GuiTest.h"

namespace {

class FramedGroupsTest : public GuiTest {};

// Loading a window runs its Form_Load: its message boxes (a picture file not found) are recorded, and its
// waits (the home window's splash) pass on a manual clock.
class QuietLoading {
  public:
    QuietLoading() : boxes_(forms::MessageBoxes()), loop_(forms::EventLoop()) {
        forms::InstallMessageBoxes(&recorded_);
        forms::InstallEventLoop(&clock_);
    }
    ~QuietLoading() {
        forms::InstallMessageBoxes(&boxes_);
        forms::InstallEventLoop(&loop_);
    }
    QuietLoading(const QuietLoading&) = delete;
    QuietLoading& operator=(const QuietLoading&) = delete;

  private:
    forms::MessageBoxService& boxes_;
    forms::EventLoopService& loop_;
    forms::RecordingMessageBoxes recorded_;
    forms::ManualEventLoop clock_;
};

// The first row inside `area` where the frame itself (border or title, not the controls in it) draws.
int FirstInkedRow(QWidget& frame, const QRect& area) {
    const QColor blank(255, 0, 255);
    QImage surface(frame.size(), QImage::Format_RGB32);
    surface.fill(blank);
    frame.render(&surface, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect inside = area.intersected(surface.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (surface.pixelColor(x, y) != blank) return y;
    return -1;
}

TEST_F(FramedGroupsTest, NoFrameDrawsUnderTheControlsInsideIt) {
    const QuietLoading quiet;
    int checked = 0;
    for (const std::string& name : forms::RegisteredFormClasses()) {
        forms::Form* form = forms::FormByName(name);
        ASSERT_NE(form, nullptr) << name;
        for (const forms::Control* control : form->Controls()) {
            if (control->Kind() != forms::ControlKind::Frame) continue;
            QWidget* frame = WindowOf(*form).WidgetOf(*control);
            ASSERT_NE(frame, nullptr);
            for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                ++checked;
                EXPECT_EQ(FirstInkedRow(*frame, inside->geometry()), -1)
                    << name << "." << control->FullName() << " draws under "
                    << inside->objectName().toStdString() << " (top " << inside->y() << ")";
            }
        }
        forms::ResetForms();
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
