#pragma once
// What crosses the boundary between the forms model and Qt: Windows-1252 texts against Unicode, twips
// against pixels (1440 twips per logical inch), and the model's colours and fonts.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <string>

#include "forms/Control.h"

namespace forms::qtview {

QString ToQt(const std::string& text);
// A character outside Windows-1252 becomes "?".
std::string FromQt(const QString& text);
// Multi-line texts: the model's "\r\n" line breaks against Qt's "\n".
QString ToQtLines(const std::string& text);
std::string FromQtLines(const QString& text);

int ToPixels(int twips);
int ToTwips(int pixels);
// The control's rectangle in pixels, relative to its container.
QRect PixelRect(const Control& control);

// The colour a model colour names, resolving the desktop's own colours; invalid for kDefaultColor.
QColor ToQColor(Color color, const QPalette& palette);
// Arial and MS Sans Serif are drawn with Liberation Sans, which has their widths, at the size given.
QFont ToQFont(const Font& font);

}  // namespace forms::qtview
