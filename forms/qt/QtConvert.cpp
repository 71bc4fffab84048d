#include "forms/qt/QtConvert.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "forms/Text1252.h"

namespace forms::qtview {
namespace {

constexpr double kTwipsPerInch = 1440.0;

double LogicalDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

QString ToQt(const std::string& text) {
    return QString::fromStdString(Utf8FromCp1252(text));
}

std::string FromQt(const QString& text) {
    return Cp1252FromUtf8(text.toStdString());
}

QString ToQtLines(const std::string& text) {
    QString lines = ToQt(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

std::string FromQtLines(const QString& text) {
    QString lines = text;
    lines.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return FromQt(lines);
}

int ToPixels(int twips) {
    return static_cast<int>(std::lround(twips * LogicalDotsPerInch() / kTwipsPerInch));
}

int ToTwips(int pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / LogicalDotsPerInch()));
}

QRect PixelRect(const Control& control) {
    // Rounding both edges keeps neighbouring controls that touch in twips touching in pixels.
    const int left = ToPixels(control.Left());
    const int top = ToPixels(control.Top());
    const int right = ToPixels(control.Left() + control.Width());
    const int bottom = ToPixels(control.Top() + control.Height());
    return QRect(left, top, right - left, bottom - top);
}

QColor ToQColor(Color color, const QPalette& palette) {
    switch (color) {
        case kDefaultColor:
            return QColor();
        case k3DHighlightColor:
            return palette.color(QPalette::Light);
        case kButtonShadowColor:
            return palette.color(QPalette::Dark);
        case kButtonFaceColor:
            return palette.color(QPalette::Button);
        case kWindowColor:
            return palette.color(QPalette::Base);
        default:
            return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    }
}

QFont ToQFont(const Font& font) {
    const QString family = ToQt(font.name);
    const bool windowsSans = family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif");
    // The windows were laid out for the Windows sans-serif fonts; Liberation Sans (and Arimo, its
    // successor) has their character widths, so texts fill their controls as designed. Any other family
    // the desktop lacks is left to the font system's own substitutes.
    QFont qfont;
    if (windowsSans)
        qfont.setFamilies(
            {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    else
        qfont.setFamily(family);
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPointSizeF(font.points);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

}  // namespace forms::qtview
