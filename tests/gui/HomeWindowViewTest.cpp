// The home window as the desktop shows it: every control drawn inside the window, none covering another,
// its menus in the menu bar and the focus on the calculator list.

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forms/Runtime.h"
#include "forms/Services.h"
#include "shell/frmHome.h"
#include "tests/gui/GuiTest.h"

namespace {

// Fixture for the home window tests; its one helper shows the home window and waits until the
// desktop has exposed it, so the grabs, clicks and focus checks that follow act on a window that
// is really drawn.
class HomeWindowViewTest : public GuiTest {
  protected:
    // Start-up as the program runs it: the splash for three seconds, then the home window.
    frmHome& StartProgram() {
        frmHome& home = forms::TheForm<frmHome>();
        forms::ShowForm(home);
        // EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
        // returning void; a window never exposed is recorded as a failure and the test still gets
        // its form back.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(home)));
        return home;
    }
};

// A checked control's name and its rectangle in client coordinates, kept for the pairwise overlap
// check; the name serves only the failure message.
struct Placed {
    std::string name;
    QRect area;  // in the window's client area
};

// Something was painted there: a blank area holds one colour only.
bool HoldsADrawing(const QImage& picture, const QRect& area) {
    // Both loops stop once a second distinct colour is found, so a drawn area costs few reads: a
    // 100 by 20 area whose first two pixels differ stops after two, while a blank one reads all
    // 2000.
    std::set<QRgb> colours;
    const QImage part = picture.copy(area);
    for (int y = 0; y < part.height() && colours.size() < 2; ++y)
        for (int x = 0; x < part.width() && colours.size() < 2; ++x) colours.insert(part.pixel(x, y));
    // Two or more colours count as drawn; an area in one colour only, such as an empty label on
    // the window's background, returns false.
    return colours.size() >= 2;
}

// A caption that needs more room than its widget has is cut off on the screen.
bool TextFits(const QWidget& widget) {
    // The ampersand marks the mnemonic and is not drawn, so it is removed before measuring; the
    // text must leave 8 pixels spare, e.g. a caption 60 pixels wide needs a button at least 68
    // wide.
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        return button->fontMetrics().horizontalAdvance(shown) + 8 <= button->width();
    }
    // Only word-wrapped labels are measured: heightForWidth gives the height the wrapped text
    // needs at the label's present width, and more than the label's height means lines are lost.
    // Every other widget passes.
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label != nullptr && label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return true;
}

// Every control of the window has its widget, drawn inside the client area, and no two cover each other
// (the lines of the raised frame run round the others).
void ExpectEveryControlDrawnApart(QWidget& client, const forms::Form& form) {
    // Grabbed once, before the loop, so every control is tested against the same picture of the
    // client area.
    const QImage picture = client.grab().toImage();
    std::vector<Placed> placed;
    for (const forms::Control* control : form.Controls()) {
        // Menus and timers are skipped, as they have no place inside the client area to check.
        if (control->Kind() == forms::ControlKind::Menu || control->Kind() == forms::ControlKind::Timer)
            continue;
        SCOPED_TRACE(control->FullName());
        // The widget is found by an object name equal to the control's FullName, searched through
        // all descendants of the client area.
        auto* widget = client.findChild<QWidget*>(QString::fromStdString(control->FullName()));
        // A missing widget ends this function, so the controls after it and the overlap check are
        // not run.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible());
        // Mapped into client coordinates because a control inside a frame has its position
        // relative to that frame; the grab uses the client's coordinates.
        const QRect area(widget->mapTo(&client, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client.rect().contains(area)) << "clipped by the window's edge";
        EXPECT_TRUE(HoldsADrawing(picture, area)) << "nothing drawn";
        EXPECT_TRUE(TextFits(*widget)) << "its text is cut off";
        // Lines must still be inside and drawn, but are left out of the overlap check.
        if (control->Kind() != forms::ControlKind::Line) placed.push_back({control->FullName(), area});
    }
    // Each pair is compared once, j starting after i: ten controls make 45 checks. Rectangles that
    // only touch along an edge do not intersect in Qt, so controls placed side by side pass.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].area.intersects(placed[j].area))
                << placed[i].name << " covers " << placed[j].name;
}

TEST_F(HomeWindowViewTest, EveryControlIsDrawnInsideTheWindowAndNoneCoversAnother) {
    frmHome& home = StartProgram();
    // Controls are measured against this child, the client area, so the menu bar and the frame are
    // not part of the window's rectangle.
    QWidget& client = *WindowOf(home).findChild<QWidget*>(QStringLiteral("client"));
    ExpectEveryControlDrawnApart(client, home);

    EXPECT_EQ(client.findChild<QListWidget*>(QStringLiteral("lstSelection"))->count(), 34);
    EXPECT_EQ(client.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(),
              QStringLiteral("Quick Launcher"));
    EXPECT_FALSE(client.findChild<QPushButton*>(QStringLiteral("Command2"))->icon().isNull());
    // The list must hold the keyboard from the start, so the first arrow key walks the
    // calculators.
    EXPECT_EQ(QApplication::focusWidget(), client.findChild<QListWidget*>(QStringLiteral("lstSelection")));
}

TEST_F(HomeWindowViewTest, TheWindowsOfItsMenusDrawEveryControlApart) {
    // Each window stays open after its check; a failed ASSERT ends the whole test, not just that
    // window.
    for (const char* name : {"frmSettings", "frmAbout", "frmDisclaimer"}) {
        SCOPED_TRACE(name);
        forms::Form& window = *forms::FormByName(name);
        forms::ShowForm(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(window)));
        ExpectEveryControlDrawnApart(*WindowOf(window).findChild<QWidget*>(QStringLiteral("client")), window);
    }
}

// The about window opens with the keyboard on its buttons, so the first key the user presses reaches OK.
TEST_F(HomeWindowViewTest, EnterOrEscapeClosesTheAboutWindowAsSoonAsItOpens) {
    struct Case {
        const char* why;
        Qt::Key key;
    };
    const Case kCases[] = {
        {"Enter presses the default button", Qt::Key_Return},
        {"Escape presses the cancel button", Qt::Key_Escape},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        forms::Form& about = *forms::FormByName("frmAbout");
        forms::ShowForm(about);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(about)));
        // The key goes to whichever widget holds the keyboard, and its name is reported if the
        // window stays loaded.
        QWidget* focused = WindowOf(about).focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, c.key);
        EXPECT_FALSE(forms::IsLoaded(&about)) << "the key went to " << focused->objectName().toStdString();
        // Still loaded after a failure, the window is unloaded so the next case opens it afresh.
        if (forms::IsLoaded(&about)) forms::UnloadForm(about);
    }
}

TEST_F(HomeWindowViewTest, TheMenusHoldTheirEntriesInOrder) {
    frmHome& home = StartProgram();
    const QMenuBar* bar = WindowOf(home).findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<std::pair<QString, QStringList>> menus;
    // Each top-level action gives its text and the texts of its menu's entries; comparing the
    // whole list makes an extra, missing or reordered entry fail.
    for (const QAction* title : bar->actions()) {
        QStringList entries;
        for (const QAction* entry : title->menu()->actions()) entries << entry->text();
        menus.push_back({title->text(), entries});
    }
    const std::vector<std::pair<QString, QStringList>> expected = {
        {QStringLiteral("Info"), {QStringLiteral("Disclaimer"), QStringLiteral("About")}},
        {QStringLiteral("Options"), {QStringLiteral("Settings")}}};
    EXPECT_EQ(menus, expected);
}

// A calculator the home window opens by its class name, standing in for one another folder builds.
class StandInCalculator : public forms::Form {
  public:
    // A form with a name only; the tests look at nothing but whether it opens.
    explicit StandInCalculator(const std::string& name) : Form(name) {}
};

void ProvideCalculator(const std::string& name) {
    // The check lets several tests provide the same name; the factory captures the name by value,
    // so each created form carries it.
    if (!forms::IsFormClassRegistered(name))
        forms::RegisterFormClass(name, [name] { return std::make_unique<StandInCalculator>(name); });
}

// A loaded but hidden form counts as not open, as does one not loaded.
bool IsOpen(const std::string& name) {
    for (const forms::Form* form : forms::LoadedForms())
        if (form->Name() == name) return form->Visible();
    return false;
}

TEST_F(HomeWindowViewTest, TheMouseOpensCalculatorsFromTheLauncherAndTheList) {
    ProvideCalculator("frmTapers");
    ProvideCalculator("frmThreeWire");
    frmHome& home = StartProgram();
    auto& launcher = Widget<QComboBox>(home, "Combo1");
    auto& list = Widget<QListWidget>(home, "lstSelection");

    // The second round picks the same row again, which must still open the calculator.
    for (int pick = 0; pick < 2; ++pick) {
        SCOPED_TRACE(pick == 0 ? "first pick" : "the same entry again");
        launcher.showPopup();
        QAbstractItemView* popup = launcher.view();
        // The popup is shown first so its rows are laid out; the click lands at the centre of row
        // 1 of the popup's viewport.
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                          popup->visualRect(popup->model()->index(1, 0)).center());
        EXPECT_TRUE(IsOpen("frmTapers"));
        EXPECT_EQ(launcher.currentText(), QStringLiteral("Quick Launcher"));
        EXPECT_EQ(home.Combo1.ListIndex(), -1);
        // Unloaded each round, so the next IsOpen is true only if the pick opened it again.
        forms::UnloadForm(*forms::FormByName("frmTapers"));
    }

    // Row 28 is scrolled into view first; a row outside the viewport has its rectangle outside it
    // too, and the click would miss.
    list.scrollToItem(list.item(28));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(28)).center());
    EXPECT_TRUE(IsOpen("frmThreeWire"));
}

TEST_F(HomeWindowViewTest, TypingALauncherEntrysNameAndEnterOpensIt) {
    ProvideCalculator("frmTapers");
    frmHome& home = StartProgram();
    auto& launcher = Widget<QComboBox>(home, "Combo1");
    launcher.setFocus();
    // Selecting all makes the typed name replace the caption instead of joining it.
    launcher.lineEdit()->selectAll();
    QTest::keyClicks(launcher.lineEdit(), QStringLiteral("Tapers"));
    EXPECT_FALSE(IsOpen("frmTapers")) << "nothing opens while the name is typed";
    QTest::keyClick(launcher.lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(IsOpen("frmTapers"));
    EXPECT_EQ(launcher.currentText(), QStringLiteral("Quick Launcher"));
    EXPECT_EQ(launcher.count(), 4) << "typed text never becomes an entry";
}

TEST_F(HomeWindowViewTest, AStoredPlaceOnNoScreenPutsTheWindowOnThePrimaryScreen) {
    struct Case {
        const char* why;
        const char* top;
        const char* left;
    };
    const Case kCases[] = {
        {"far below and to the right", "32000", "32000"},
        {"above and left of every screen", "-32000", "-32000"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        forms::Settings().Write("Velk", "Xpos", "Xpos", c.top);
        forms::Settings().Write("Velk", "Ypos", "Ypos", c.left);
        frmHome& home = StartProgram();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Any overlap with the primary screen's available area passes; the window need not lie
        // wholly inside it.
        EXPECT_TRUE(available.intersects(WindowOf(home).frameGeometry()));
        // Unloaded so the next case starts the program again and reads the newly stored values.
        forms::UnloadForm(home);
    }
}

TEST_F(HomeWindowViewTest, AStoredPlaceOnAScreenIsKept) {
    forms::Settings().Write("Velk", "Xpos", "Xpos", "1200");
    forms::Settings().Write("Velk", "Ypos", "Ypos", "900");
    frmHome& home = StartProgram();
    EXPECT_EQ(WindowOf(home).pos(), QPoint(60, 80));
}

}  // namespace
