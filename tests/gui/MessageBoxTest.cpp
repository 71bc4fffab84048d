// The desktop's message boxes: their buttons and icon, and which ways of closing them count.

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>

#include "forms/Runtime.h"
#include "forms/Services.h"
#include "tests/gui/GuiTest.h"

// Empty fixture: the tests use only what GuiTest provides.
class MessageBoxTest : public GuiTest {};

TEST_F(MessageBoxTest, BoxesShowTheTextsButtonsAndIcon) {
    struct Case {
        const char* why;
        int flags;
        QMessageBox::StandardButtons buttons;
    };
    const Case kCases[] = {
        {"a program message has one OK button", forms::kOkExclamation, QMessageBox::Ok},
        {"a question has Yes and No", forms::kYesNoExclamation, QMessageBox::Yes | QMessageBox::No},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Filled by the handler while Show waits; the defaults NoIcon and NonModal make the checks
        // fail if the handler never runs.
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        Qt::WindowModality modality = Qt::NonModal;
        AtNextMessageBox([&](QMessageBox& box) {
            buttons = box.standardButtons();
            icon = box.icon();
            title = box.windowTitle();
            text = box.text();
            modality = box.windowModality();
            // Clicking the first button closes the box so that Show returns.
            box.buttons().first()->click();
        });
        // The byte 0xB0 must reach the box as the degree sign and the CRLF pair as a single
        // newline, as the expected text shows.
        forms::MessageBoxes().Show("Error, 45\xB0 is too steep.\r\nTry again.", c.flags, "Program Message");
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_EQ(title, "Program Message");
        EXPECT_EQ(text, QString::fromUtf8("Error, 45\u00B0 is too steep.\nTry again."));
        EXPECT_EQ(modality, Qt::ApplicationModal);
    }
}

// One font for the whole program: a box reads in the font of the windows' captions and buttons.
TEST_F(MessageBoxTest, BoxesAreDrawnInTheWindowsFont) {
    auto& form = ShowTestWindow();
    // QFontInfo reports the font actually resolved, not the one requested, so the comparison is of
    // what is drawn.
    const QFontInfo windows(Widget<QLabel>(form, "lblLength").font());
    std::string textFamily, buttonFamily;
    qreal textPoints = 0, buttonPoints = 0;
    AtNextMessageBox([&](QMessageBox& box) {
        // qt_msgbox_label is the object name Qt gives a message box's text label.
        const QFontInfo text(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font());
        const QFontInfo button(box.button(QMessageBox::Ok)->font());
        textFamily = text.family().toStdString();
        textPoints = text.pointSizeF();
        buttonFamily = button.family().toStdString();
        buttonPoints = button.pointSizeF();
        box.button(QMessageBox::Ok)->click();
    });
    forms::MessageBoxes().Show("Invalid Input!", forms::kOkExclamation, "Program Message");
    EXPECT_EQ(textFamily, windows.family().toStdString());
    EXPECT_EQ(textPoints, windows.pointSizeF());
    EXPECT_EQ(buttonFamily, windows.family().toStdString());
    EXPECT_EQ(buttonPoints, windows.pointSizeF());
}

TEST_F(MessageBoxTest, YesNoBoxIsAnsweredOnlyByItsButtons) {
    struct Case {
        const char* why;
        QMessageBox::StandardButton pressed;
        int answer;
    };
    const Case kCases[] = {
        {"Yes answers 6", QMessageBox::Yes, forms::kAnswerYes},
        {"No answers 7", QMessageBox::No, forms::kAnswerNo},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        bool survivedEscape = false;
        bool survivedClose = false;
        AtNextMessageBox([&](QMessageBox& box) {
            // Escape and the close request are tried first; each must leave the box shown, and
            // only the mouse click on a button ends it.
            QTest::keyClick(&box, Qt::Key_Escape);
            survivedEscape = box.isVisible();
            box.close();
            survivedClose = box.isVisible();
            QTest::mouseClick(box.button(c.pressed), Qt::LeftButton);
        });
        // The value Show returns is the answer, kAnswerYes or kAnswerNo per pressed button.
        EXPECT_EQ(forms::MessageBoxes().Show("Continue?", forms::kYesNoExclamation, "Verification"),
                  c.answer);
        EXPECT_TRUE(survivedEscape);
        EXPECT_TRUE(survivedClose);
    }
}

TEST_F(MessageBoxTest, ClosingAnOkBoxCountsAsOk) {
    struct Case {
        const char* why;
        std::function<void(QMessageBox&)> dismiss;
    };
    const Case kCases[] = {
        {"the close box", [](QMessageBox& box) { box.close(); }},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Each way of dismissing must still make Show return kAnswerOk.
        AtNextMessageBox(c.dismiss);
        EXPECT_EQ(forms::MessageBoxes().Show("Invalid Input!", forms::kOkExclamation, "Program Message"),
                  forms::kAnswerOk);
    }
}

TEST_F(MessageBoxTest, OtherWindowsTakeNoInputWhileABoxIsOpen) {
    auto& form = ShowTestWindow();
    bool stayedLoaded = false;
    AtNextMessageBox([&](QMessageBox& box) {
        // Both the click on cmdCalc and the close request are made while the box is open; neither
        // may take effect.
        ClickAsTheMouseDoes(form, "cmdCalc");
        WindowOf(form).close();
        stayedLoaded = forms::IsLoaded(&form);
        box.button(QMessageBox::Ok)->click();
    });
    forms::MessageBoxes().Show("Error, Please fill all three data fields.", forms::kOkExclamation,
                               "Program Message");
    EXPECT_TRUE(stayedLoaded) << "the close box waits for the message";
    // Expected empty: no handler of the test window ran while the box was open.
    EXPECT_EQ(form.ran, std::vector<std::string>{}) << "the button behind the box was not pressed";
}

// A refusal belongs to the calculator that gave it: the box opens over that window, and once it is closed
// the keyboard is back there. Were it handed to the home window, the next letter typed would jump the
// home list to another calculator and open it.
TEST_F(MessageBoxTest, ABoxBelongsToTheWindowWhoseActionRaisedIt) {
    forms::Form& home = *forms::FormByName("frmHome");
    // Home is shown first so it is there to take the keyboard back if the box handed it wrongly.
    forms::ShowForm(home);
    forms::Form& polygons = *forms::FormByName("frmPolygons");
    forms::ShowForm(polygons);
    QWidget& calculator = WindowOf(polygons);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
    const QWidget* owner = nullptr;
    bool overTheWindow = false;
    QString refusal;
    AtNextMessageBox([&](QMessageBox& box) {
        refusal = box.text();
        owner = box.parentWidget();
        // The box's centre must lie within the calculator's frame.
        overTheWindow = calculator.frameGeometry().contains(box.frameGeometry().center());
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    });
    ClickAsTheMouseDoes(polygons, "Command1");
    EXPECT_EQ(refusal, QStringLiteral("Please fill one data field."));
    EXPECT_EQ(owner, &calculator);
    EXPECT_TRUE(overTheWindow);

    // QTRY_VERIFY polls until the calculator is the focus window again, as activation after the
    // box closes is asynchronous.
    QTRY_VERIFY(QGuiApplication::focusWindow() == calculator.windowHandle());
    // A letter that reached the home list would move its selection and open another calculator;
    // here the focus must stay on Command1.
    QTest::keyClick(QGuiApplication::focusWindow(), 't');
    EXPECT_EQ(QApplication::focusWidget(), &Widget<QPushButton>(polygons, "Command1"))
        << "the keyboard is where it was before the box";
    // Only the home window and the calculator may be loaded: the typed letter opened nothing.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"frmHome", "frmPolygons"}));
}
