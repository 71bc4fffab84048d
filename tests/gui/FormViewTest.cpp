// The Qt view driven with real key and mouse events: what the user does reaches the model and runs the
// handlers, and what the handlers write reaches the widgets.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>

#include "forms/Runtime.h"
#include "forms/qt/ControlWidgets.h"
#include "forms/qt/QtConvert.h"
#include "tests/gui/GuiTest.h"

using forms::qtview::ToPixels;

// Each test starts with no forms loaded and reaches the test window frmGuiTest through
// ShowTestWindow.
class FormViewTest : public GuiTest {};

namespace {

// Types text one character at a time, as a keyboard with any layout would deliver it.
void TypeInto(QWidget& widget, const QString& text) {
    // Key_unknown carrying the character as text makes the widget insert the text without a key
    // code, the way a character from any keyboard layout arrives.
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(character), {});
}

void ClickListEntry(QListWidget& list, int row) {
    // The click lands on the viewport, where QListWidget takes its mouse input, at the centre of
    // the entry's visible rectangle; the row must exist and be on screen.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

}  // namespace

TEST_F(FormViewTest, TypedTextReachesTheModelAsWindows1252) {
    struct Case {
        const char* why;
        QString typed;
        std::string held;
        QString shown;
    };
    // held is the byte string the model keeps, and shown is what the widget displays afterwards.
    // The last case shows the widget being rewritten with the model's replacement character.
    const Case kCases[] = {
        {"plain digits stay as typed", "12.5", "12.5", "12.5"},
        {"the degree sign is its own byte", QString::fromUtf8("30\u00B0"), "30\xB0",
         QString::fromUtf8("30\u00B0")},
        {"the euro sign lies in the upper controls", QString::fromUtf8("\u20AC5"),
         "\x80"
         "5",
         QString::fromUtf8("\u20AC5")},
        {"a character outside the code page becomes a question mark", QString::fromUtf8("3\u03A9"), "3?",
         "3?"},
    };
    auto& form = ShowTestWindow();
    auto& box = Widget<QLineEdit>(form, "txtLength");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Both the widget and the model are emptied first, so each typed string is compared on its
        // own.
        box.clear();
        form.txtLength.SetText("");
        TypeInto(box, c.typed);
        EXPECT_EQ(form.txtLength.Text(), c.held);
        EXPECT_EQ(box.text(), c.shown);
    }
}

TEST_F(FormViewTest, HandlerTextsReachTheWidgetsWithoutRunningHandlers) {
    auto& form = ShowTestWindow();
    form.txtLength.SetText("45\xB0");
    form.lblCount.SetCaption("Count\xD8");
    // The model keeps CR LF line ends. The widget shows plain LF, and Text still returns the CR LF
    // that was written.
    form.txtAnswer.SetText("side a=  5\r\nside b=  3");
    EXPECT_EQ(Widget<QLineEdit>(form, "txtLength").text(), QString::fromUtf8("45\u00B0"));
    EXPECT_EQ(Widget<QLabel>(form, "lblCount").text(), QString::fromUtf8("Count\u00D8"));
    EXPECT_EQ(Widget<QPlainTextEdit>(form, "txtAnswer").toPlainText(), "side a=  5\nside b=  3");
    EXPECT_EQ(form.txtAnswer.Text(), "side a=  5\r\nside b=  3") << "the view wrote nothing back";
    // Setting texts from code runs no handler, so ran stays empty.
    EXPECT_TRUE(form.ran.empty());
}

TEST_F(FormViewTest, AnswerBoxRefusesTypingButCopies) {
    auto& form = ShowTestWindow();
    form.txtAnswer.SetText("G01 X1.\r\nG00 Z.1");
    auto& answer = Widget<QPlainTextEdit>(form, "txtAnswer");
    answer.setFocus();
    // The typed x must be refused, while select-all and copy still work on the read-only box.
    TypeInto(answer, "x");
    QTest::keyClick(&answer, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&answer, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form.txtAnswer.Text(), "G01 X1.\r\nG00 Z.1");
    EXPECT_TRUE(answer.isReadOnly());
    // The clipboard receives the widget's LF text, not the model's CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(), "G01 X1.\nG00 Z.1");
}

TEST_F(FormViewTest, ButtonsRunTheirHandlersByMouseEnterAndEscape) {
    auto& form = ShowTestWindow();
    auto& length = Widget<QLineEdit>(form, "txtLength");
    TypeInto(length, "5");
    // The click runs cmdCalc, which writes the length and count into the answer box; the count box
    // is empty here.
    QTest::mouseClick(&Widget<QPushButton>(form, "cmdCalc"), Qt::LeftButton);
    EXPECT_EQ(form.txtAnswer.Text(), "Length= 5\r\nCount= ");

    length.setFocus();
    // With the keyboard in the text box, Escape presses cmdClear, which empties the length.
    QTest::keyClick(&length, Qt::Key_Escape);
    EXPECT_EQ(form.txtLength.Text(), "") << "Escape presses the cancel button";
    TypeInto(length, "7");
    QTest::keyClick(&length, Qt::Key_Return);
    EXPECT_EQ(form.txtAnswer.Text(), "Length= 7\r\nCount= ") << "Enter presses the default button";
    EXPECT_EQ(form.ran, (std::vector<std::string>{"cmdCalc_Click", "cmdClear_Click", "cmdCalc_Click"}));
}

TEST_F(FormViewTest, CheckBoxFollowsClicksAndCode) {
    auto& form = ShowTestWindow();
    auto& check = Widget<QCheckBox>(form, "chkDMS");
    QTest::mouseClick(&check, Qt::LeftButton);
    EXPECT_EQ(form.chkDMS.Value(), 1);
    // A value set from code also runs the Click handler, so ran holds chkDMS_Click twice.
    form.chkDMS.SetValue(0);
    EXPECT_FALSE(check.isChecked());
    EXPECT_EQ(form.ran, (std::vector<std::string>{"chkDMS_Click", "chkDMS_Click"}));
}

TEST_F(FormViewTest, OptionButtonsAreExclusiveWithinTheirContainer) {
    auto& form = ShowTestWindow();
    // Members of a control array are found by their name with the index in brackets.
    auto& inches = Widget<QRadioButton>(form, "optUnits(0)");
    auto& millimetres = Widget<QRadioButton>(form, "optUnits(1)");
    auto& inside = Widget<QRadioButton>(form, "optSide(0)");
    QTest::mouseClick(&inside, Qt::LeftButton);
    QTest::mouseClick(&inches, Qt::LeftButton);
    QTest::mouseClick(&millimetres, Qt::LeftButton);
    // The second click on the already selected button runs no handler: four clicks give only three
    // entries in ran.
    QTest::mouseClick(&millimetres, Qt::LeftButton);

    EXPECT_TRUE(form.optUnits(1).Value());
    EXPECT_FALSE(form.optUnits(0).Value());
    EXPECT_TRUE(form.optSide(0).Value()) << "the frame's buttons leave the window's own alone";
    EXPECT_TRUE(millimetres.isChecked()) << "a second click keeps the button selected";
    EXPECT_FALSE(inches.isChecked());
    EXPECT_TRUE(inside.isChecked());
    EXPECT_EQ(form.ran,
              (std::vector<std::string>{"optSide_Click(0)", "optUnits_Click(0)", "optUnits_Click(1)"}));

    form.optUnits(1).SetValue(false);
    EXPECT_FALSE(millimetres.isChecked()) << "code may clear the selected button";
}

// Typing an entry's exact text is picking it: its Click runs once, when the typing ends (Enter or the
// keyboard leaving the box), never for an entry passed on the way; typed text never becomes an entry.
TEST_F(FormViewTest, DropDownComboPicksTheEntryTypedWhenTheTypingEnds) {
    struct Case {
        const char* why;
        QString typed;
        Qt::Key end;
        int listIndex;
        int clicks;
    };
    // A listIndex of -1 means the text names no entry; clicks counts cboThread_Click runs after
    // the ending key.
    const Case kCases[] = {
        {"text naming an entry, then Enter", "UNF", Qt::Key_Return, 1, 1},
        {"other text selects nothing", "UNX", Qt::Key_Return, -1, 0},
        {"entries match exactly, case included", "unc", Qt::Key_Return, -1, 0},
        {"text naming an entry, then Tab", "Metric", Qt::Key_Tab, 2, 1},
    };
    auto& form = ShowTestWindow();
    auto& combo = Widget<QComboBox>(form, "cboThread");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        form.ran.clear();
        combo.setFocus();
        // Selecting the edit's text makes the typing replace what the previous case left.
        combo.lineEdit()->selectAll();
        TypeInto(*combo.lineEdit(), c.typed);
        EXPECT_EQ(form.ran, std::vector<std::string>{}) << "no Click while typing";
        // The ending key goes to the line edit itself; Tab moves the keyboard out of the combo.
        QTest::keyClick(combo.lineEdit(), c.end);
        EXPECT_EQ(form.cboThread.Text(), forms::qtview::FromQt(c.typed));
        EXPECT_EQ(form.cboThread.ListIndex(), c.listIndex);
        // The list keeps its three entries in both the model and the widget, so typed text is
        // never added.
        EXPECT_EQ(form.cboThread.ListCount(), 3);
        EXPECT_EQ(combo.count(), 3);
        EXPECT_EQ(combo.currentText(), c.typed);
        EXPECT_EQ(std::count(form.ran.begin(), form.ran.end(), "cboThread_Click"), c.clicks);
    }
}

TEST_F(FormViewTest, PickingComboEntriesRunsClick) {
    auto& form = ShowTestWindow();
    auto& combo = Widget<QComboBox>(form, "cboThread");
    // The popup is opened and row 2 is clicked in its view, as a user picks Metric.
    combo.showPopup();
    QAbstractItemView* popup = combo.view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(2, 0)).center());
    EXPECT_EQ(form.cboThread.ListIndex(), 2);
    EXPECT_EQ(form.cboThread.Text(), "Metric");

    auto& list = Widget<QComboBox>(form, "popShape");
    list.setFocus();
    // Down on a list with nothing selected moves to the first entry and runs Click.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(form.popShape.ListIndex(), 0);
    // Setting the index from code runs Click as well, which gives the third entry in ran.
    form.popShape.SetListIndex(1);
    EXPECT_EQ(list.currentText(), "Round");
    EXPECT_EQ(form.ran, (std::vector<std::string>{"cboThread_Click", "popShape_Click", "popShape_Click"}));
}

TEST_F(FormViewTest, ListBoxRunsClickForEveryPickAndKeyboardMove) {
    auto& form = ShowTestWindow();
    auto& list = Widget<QListWidget>(form, "lstTools");
    ClickListEntry(list, 1);
    ClickListEntry(list, 1);
    EXPECT_EQ(form.lstTools.ListIndex(), 1);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(form.lstTools.ListIndex(), 2);
    EXPECT_EQ(form.ran, (std::vector<std::string>{"lstTools_Click", "lstTools_Click", "lstTools_Click"}))
        << "a click on the selected entry runs Click again";

    // An index of -1 from code clears the selection in the widget too.
    form.lstTools.SetListIndex(-1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST_F(FormViewTest, TabbingIntoAListSelectsNothing) {
    auto& form = ShowTestWindow();
    auto& list = Widget<QListWidget>(form, "lstTools");
    // Focus starts on popShape, so one Tab lands on the list in tab order.
    Widget<QComboBox>(form, "popShape").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &list);
    // Focus arriving by keyboard must not pick a row, so ListIndex stays -1 and no Click runs.
    EXPECT_EQ(form.lstTools.ListIndex(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(form.ran, std::vector<std::string>{});
}

TEST_F(FormViewTest, SpinnerArrowsStepTheBuddyWithinTheRange) {
    auto& form = ShowTestWindow();
    auto& arrows = Widget<forms::qtview::SpinnerArrows>(form, "udCount");
    // Five clicks on the up arrow leave the buddy at 3, so the count stops at the range's upper
    // bound instead of passing it.
    for (int click = 0; click < 5; ++click) QTest::mouseClick(arrows.UpArrow(), Qt::LeftButton);
    EXPECT_EQ(form.txtCount.Text(), "3");
    QTest::mouseClick(arrows.DownArrow(), Qt::LeftButton);
    EXPECT_EQ(form.txtCount.Text(), "2");
    EXPECT_EQ(Widget<QLineEdit>(form, "txtCount").text(), "2");
    const QRect buddy = Widget<QLineEdit>(form, "txtCount").geometry();
    // QRect::right is inclusive, so the arrows start one pixel after the box's last column.
    EXPECT_EQ(arrows.geometry().left(), buddy.right() + 1) << "the arrows sit against the box";
    EXPECT_EQ(arrows.geometry().height(), buddy.height());
}

TEST_F(FormViewTest, LabelAndPictureReportClicks) {
    auto& form = ShowTestWindow();
    QTest::mouseClick(&Widget<QLabel>(form, "lblLength"), Qt::LeftButton);
    QTest::mouseClick(&Widget<forms::qtview::PictureBox>(form, "imgDiagram"), Qt::LeftButton);
    EXPECT_EQ(form.ran, (std::vector<std::string>{"lblLength_Click", "imgDiagram_Click"}));
}

TEST_F(FormViewTest, ControlsSitWhereTheTwipsSay) {
    auto& form = ShowTestWindow();
    auto& window = WindowOf(form);
    // The client area is 7200 by 5400 twips converted with ToPixels. The whole window adds only
    // the menu bar's height.
    EXPECT_EQ(window.ClientArea()->size(), QSize(ToPixels(7200), ToPixels(5400)));
    EXPECT_EQ(window.size(), QSize(ToPixels(7200), ToPixels(5400) + window.MenuBar()->height()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    // The twips rectangle is converted value by value: left, top, width, height.
    EXPECT_EQ(Widget<QLineEdit>(form, "txtLength").geometry(),
              QRect(ToPixels(1440), ToPixels(200), ToPixels(1455), ToPixels(315)));
    auto& inches = Widget<QRadioButton>(form, "optUnits(0)");
    EXPECT_EQ(inches.parentWidget(), &Widget<QGroupBox>(form, "fraUnits"));
    EXPECT_EQ(inches.pos(), QPoint(ToPixels(120), ToPixels(280))) << "placed relative to its frame";

    // Hiding and disabling through the model reach the widgets at once.
    form.txtLength.SetVisible(false);
    form.cmdCalc.SetEnabled(false);
    EXPECT_FALSE(Widget<QLineEdit>(form, "txtLength").isVisible());
    EXPECT_FALSE(Widget<QPushButton>(form, "cmdCalc").isEnabled());
}

TEST_F(FormViewTest, TabOrderFollowsTabIndex) {
    auto& form = ShowTestWindow();
    auto& window = WindowOf(form);
    // On show, the focus goes to the first tab stop, txtLength, and Tab moves it to txtCount.
    EXPECT_EQ(window.focusWidget(), &Widget<QLineEdit>(form, "txtLength")) << "the first stop has the focus";
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), &Widget<QLineEdit>(form, "txtCount"));
    // SetFocus from code moves the focus even to a control not next in tab order.
    form.cmdHide.SetFocus();
    EXPECT_EQ(window.focusWidget(), &Widget<QPushButton>(form, "cmdHide"));
}

TEST_F(FormViewTest, MenuEntryAsksAndTheUserAnswers) {
    auto& form = ShowTestWindow();
    form.txtAnswer.SetText("kept?");
    auto& window = WindowOf(form);
    QAction* file = window.ActionOf(form.mnuFile);
    // The File menu opens from a click on its title in the menu bar; its Ask entry is clicked once
    // the popup is on screen.
    QTest::mouseClick(window.MenuBar(), Qt::LeftButton, {}, window.MenuBar()->actionGeometry(file).center());
    auto& menu = Widget<QMenu>(form, "mnuFile");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // The answer is armed before the click because the message box is modal, and the click does
    // not return until the box is answered.
    AtNextMessageBox(
        [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); });
    QTest::mouseClick(&menu, Qt::LeftButton, {},
                      menu.actionGeometry(window.ActionOf(form.mnuFileAsk)).center());
    EXPECT_EQ(form.lastAnswer, forms::kAnswerYes);
    // The Yes answer reaches the handler, which then empties the answer box.
    EXPECT_EQ(form.txtAnswer.Text(), "");
    EXPECT_EQ(form.ran, (std::vector<std::string>{"mnuFileAsk_Click"}));
}

TEST_F(FormViewTest, CloseBoxUnloadsUnlessTheWindowKeepsItselfOpen) {
    auto& form = ShowTestWindow();
    auto& window = WindowOf(form);
    // With keepOpen set, the close is refused and the form stays loaded and visible; once it is
    // cleared, the same close unloads every form.
    form.keepOpen = 1;
    window.close();
    ASSERT_TRUE(forms::IsLoaded(&form));
    EXPECT_TRUE(window.isVisible());

    form.keepOpen = 0;
    window.close();
    EXPECT_TRUE(forms::LoadedForms().empty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FormViewTest, WindowThatUnloadsItselfInsideItsHandlerStaysGone) {
    auto& form = ShowTestWindow();
    auto& window = WindowOf(form);
    // Triggering the close entry makes the handler unload its own form while it is still running.
    window.ActionOf(form.mnuFileClose)->trigger();
    EXPECT_TRUE(forms::LoadedForms().empty());
    // The short wait lets pending events run before the visible form windows are counted.
    QTest::qWait(20);
    int shown = 0;
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (qobject_cast<forms::qtview::FormWindow*>(topLevel) != nullptr && topLevel->isVisible()) ++shown;
    EXPECT_EQ(shown, 0);
}

TEST_F(FormViewTest, TimerTicksAreNeverNested) {
    auto& form = ShowTestWindow();
    // Each tick handler waits 0.1 s. deepestTick records how deeply ticks nest, and it must stay 1
    // even though further ticks fall due during a wait.
    form.tickWaitSeconds = 0.1;
    form.tmrTick.SetEnabled(true);
    QTest::qWait(350);
    form.tmrTick.SetEnabled(false);
    const auto ticks = std::count(form.ran.begin(), form.ran.end(), "tmrTick_Timer");
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(form.deepestTick, 1) << "ticks that fall due inside the handler's wait are dropped";
}

TEST_F(FormViewTest, ModalWindowReturnsWhenItHides) {
    auto& form = forms::TheForm<frmGuiTest>();
    // The hide button is clicked from a timer because a modal ShowForm does not return until the
    // window hides.
    QTimer::singleShot(50, [&] { QTest::mouseClick(&Widget<QPushButton>(form, "cmdHide"), Qt::LeftButton); });
    forms::ShowForm(form, forms::ShowMode::Modal);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.ran, (std::vector<std::string>{"cmdHide_Click"}));
    // The model reports the form hidden at once, but the widget may hide later, so it is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !WindowOf(form).isVisible(); }));
    forms::ShowForm(form);
    // A show without a mode must reset the window's modality left from the modal show.
    EXPECT_EQ(WindowOf(form).windowModality(), Qt::NonModal) << "a later modeless show is modeless";
}

TEST_F(FormViewTest, ModalWindowReturnsWhenItsCloseBoxUnloadsIt) {
    auto& form = forms::TheForm<frmGuiTest>();
    // QPointer turns null if the window is deleted when the close unloads the form, so the checks
    // below never touch a dangling pointer.
    QPointer<QWidget> window = &WindowOf(form);
    QTimer::singleShot(50, [window] { window->close(); });
    forms::ShowForm(form, forms::ShowMode::Modal);
    EXPECT_TRUE(forms::LoadedForms().empty());
    EXPECT_TRUE(window == nullptr || !window->isVisible());
}

// The window's code gives a box the keyboard with what it holds selected, so the next key typed replaces
// it; a window hidden at the time takes the request when it shows again.
TEST_F(FormViewTest, FocusGivenByCodeSelectsTheBoxsTextAlsoWhenTheWindowShowsLater) {
    struct Case {
        const char* why;
        bool hiddenAtRequest;
    };
    const Case kCases[] = {{"the window shown", false}, {"the window hidden until later", true}};
    auto& form = ShowTestWindow();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // cmdCalc takes the focus first, so the later request for txtLength is a real move.
        form.cmdCalc.SetFocus();
        // In the hidden case, focus is requested while the window is hidden and must be applied
        // when ShowForm shows it again.
        if (c.hiddenAtRequest) forms::HideForm(form);
        form.txtLength.SetText("12.5");
        form.txtLength.SetFocus();
        forms::ShowForm(form);
        QTRY_VERIFY(QGuiApplication::focusWindow() == WindowOf(form).windowHandle());
        // The 7 replaces the selected 12.5, so the text becomes 7 and not 12.57.
        QTest::keyClick(QGuiApplication::focusWindow(), '7');
        EXPECT_EQ(form.txtLength.Text(), "7");
    }
}

// A stored place that would put part of a window off the screen (a screen smaller or scaled up since) is
// moved just inside, against the edges it crossed, and the model learns the place; a place wholly on the
// screen is kept.
TEST_F(FormViewTest, AWindowOpensWhollyOnTheScreen) {
    // availableGeometry leaves out the desktop's panels, and every stored place is set relative to
    // it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* why;
        QPoint stored;
        Qt::Edges against;
    };
    const Case kCases[] = {
        {"over the bottom right corner", screen.bottomRight() - QPoint(100, 100),
         Qt::RightEdge | Qt::BottomEdge},
        {"over the right edge only", QPoint(screen.right() - 100, screen.top() + 40), Qt::RightEdge},
        {"above and left of the screen", screen.topLeft() - QPoint(50, 30), Qt::LeftEdge | Qt::TopEdge},
        {"wholly on the screen", screen.topLeft() + QPoint(60, 80), {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& form = forms::TheForm<frmGuiTest>();
        form.SetStartUpPosition(forms::StartPosition::Manual);
        // The place is stored in twips, as the model keeps it, before the window is shown.
        form.SetLeft(forms::qtview::ToTwips(c.stored.x()));
        form.SetTop(forms::qtview::ToTwips(c.stored.y()));
        forms::ShowForm(form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(form)));
        const QRect frame = WindowOf(form).frameGeometry();
        // contains with a rectangle checks that the whole frame, title bar included, lies on the
        // screen.
        EXPECT_TRUE(screen.contains(frame));
        // Each frame edge equals the screen's edge exactly when the case says the window was
        // pushed against it.
        EXPECT_EQ(frame.left() == screen.left(), c.against.testFlag(Qt::LeftEdge));
        EXPECT_EQ(frame.top() == screen.top(), c.against.testFlag(Qt::TopEdge));
        EXPECT_EQ(frame.right() == screen.right(), c.against.testFlag(Qt::RightEdge));
        EXPECT_EQ(frame.bottom() == screen.bottom(), c.against.testFlag(Qt::BottomEdge));
        if (!c.against) {
            EXPECT_EQ(frame.topLeft(), c.stored);
        }
        // The moved place is written back to the model: Left and Top converted to pixels match the
        // frame's corner.
        EXPECT_EQ(QPoint(ToPixels(form.Left()), ToPixels(form.Top())), frame.topLeft());
        // Unloading ends each case, so the next TheForm call loads a fresh window.
        forms::UnloadForm(form);
    }
}
