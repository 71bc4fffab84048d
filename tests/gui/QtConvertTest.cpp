// What crosses from the model to Qt: lengths, colours and fonts.

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include "forms/qt/QtConvert.h"
#include "tests/gui/GuiTest.h"

using forms::qtview::ToPixels;
using forms::qtview::ToTwips;

// Each test runs on the GUI fixture, so a screen and font database are there to query.
class QtConvertTest : public GuiTest {};

TEST_F(QtConvertTest, TwipsArePixelsAt1440PerLogicalInch) {
    // The expected pixel count comes from the primary screen's logical DPI, so the test holds at
    // any scaling; 1440 twips is one logical inch, e.g. 96 pixels at 96 DPI.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    EXPECT_EQ(ToPixels(1440), qRound(dpi));
    EXPECT_EQ(ToPixels(0), 0);
    // 7200 twips is five inches, which gives a whole number of pixels at a whole-number DPI, so
    // converting back loses nothing.
    EXPECT_EQ(ToTwips(ToPixels(7200)), 7200) << "a whole inch multiple comes back unchanged";
}

TEST_F(QtConvertTest, ModelColoursNameFixedOrDesktopColours) {
    // Light and Dark get distinct, arbitrary colours so each case can tell which desktop role a
    // system colour was mapped to.
    QPalette palette;
    palette.setColor(QPalette::Light, QColor(1, 2, 3));
    palette.setColor(QPalette::Dark, QColor(4, 5, 6));
    struct Case {
        const char* why;
        forms::Color color;
        QColor shown;
    };
    const Case kCases[] = {
        {"red is 0xRRGGBB", forms::kRed, QColor(255, 0, 0)},
        {"a mixed colour keeps its channels in order", 0x123456, QColor(0x12, 0x34, 0x56)},
        {"the 3-D highlight is the desktop's light colour", forms::k3DHighlightColor, QColor(1, 2, 3)},
        {"the button shadow is the desktop's dark colour", forms::kButtonShadowColor, QColor(4, 5, 6)},
        {"the default leaves the widget's own colour", forms::kDefaultColor, QColor()},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Every case converts against the same palette; only the 3-D highlight and button-shadow
        // cases depend on it.
        EXPECT_EQ(forms::qtview::ToQColor(c.color, palette), c.shown);
    }
}

// The layout's texts fit only in a font of the widths it was made for; scripts/setup installs it.
TEST_F(QtConvertTest, WindowsSansFontsAreDrawnWithAFontOfTheirWidths) {
    struct Case {
        const char* why;
        forms::Font font;
    };
    const Case kCases[] = {
        {"the splash's red title", {"Arial", 15.75, true, false, false}},
        {"the controls' default font", {"MS Sans Serif", 8.25, false, true, true}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // QFontInfo reports the family actually resolved on this system, so this passes only where
        // Liberation Sans is installed; size and the three style flags must carry over from the
        // model font unchanged.
        const QFont font = forms::qtview::ToQFont(c.font);
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.font.points);
        EXPECT_EQ(font.bold(), c.font.bold);
        EXPECT_EQ(font.italic(), c.font.italic);
        EXPECT_EQ(font.underline(), c.font.underline);
    }
}
