/*
 * Small Qt widgets that the control bindings build. FrameBox paints a titled etched frame.
 * ClickLabel and PictureBox report a left click released inside them. LineShape draws one line.
 * SpinnerArrows splits itself into two repeating arrow buttons. PickList and ComboEdit report what
 * plain Qt widgets do not: a repeated pick of the selected row, and the end of typing.
 */
#include "forms/qt/ControlWidgets.h"

#include <qdrawutil.h>

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QToolButton>

namespace forms::qtview {
namespace {

const QString kMissingPicture = QStringLiteral(":/pictures/missing_picture.svg");

// A press dragged off the widget and released outside it does not count as a click.
bool ReleasedInside(const QWidget& widget, const QMouseEvent& event) {
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}

}  // namespace

void FrameBox::paintEvent(QPaintEvent*) {
    // The title sits a little in from the left edge with a gap either side, the etched border line
    // through its middle.
    constexpr int kTitleIndent = 6;
    constexpr int kTitleGap = 2;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Starting the border half a font height down runs its top line through the middle of the
    // title.
    const int borderTop = metrics.height() / 2;
    QStyleOption option;
    option.initFrom(this);
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    const int alignment = Qt::AlignLeft | Qt::AlignTop | mnemonic;
    QRect titleRect;
    if (!title().isEmpty()) {
        const QRect room(kTitleIndent + kTitleGap, 0, width() - 2 * (kTitleIndent + kTitleGap),
                         metrics.height());
        titleRect = style()->itemTextRect(metrics, room, alignment, isEnabled(), title());
        // The title's rectangle, widened by the gap, is cut from the clip, so the border line
        // stops short of the text on both sides.
        painter.setClipRegion(QRegion(rect()).subtracted(titleRect.adjusted(-kTitleGap, 0, kTitleGap, 0)));
    }
    qDrawShadeRect(&painter, rect().adjusted(0, borderTop, 0, 0), palette(), true, 1);
    // With no title there is no text to draw, and the clip was never set.
    if (titleRect.isNull()) return;
    painter.setClipping(false);
    style()->drawItemText(&painter, titleRect, alignment, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (ReleasedInside(*this, *event)) emit clicked();
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {}

PictureBox::~PictureBox() = default;

void PictureBox::SetPicture(const QString& path) {
    svg_.reset();
    bitmap_ = QPixmap();
    if (!path.isEmpty()) {
        // A file that does not exist is replaced by the built-in missing picture. Because that is
        // SVG, it then takes the SVG branch.
        const QString readable = QFile::exists(path) ? path : kMissingPicture;
        if (readable.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            svg_ = std::make_unique<QSvgRenderer>(readable);
        } else if (!bitmap_.load(readable)) {
            // A bitmap that fails to load is also shown as the missing picture.
            svg_ = std::make_unique<QSvgRenderer>(kMissingPicture);
        }
    }
    update();
}

void PictureBox::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect inside = contentsRect();
    if (svg_ && svg_->isValid()) {
        const QSize natural = svg_->defaultSize();
        // Unstretched SVG is drawn at its default size from the top-left of the contents.
        svg_->render(&painter, stretch_ ? QRectF(inside) : QRectF(inside.topLeft(), natural));
    } else if (!bitmap_.isNull()) {
        if (stretch_)
            painter.drawPixmap(inside, bitmap_);
        else
            painter.drawPixmap(inside.topLeft(), bitmap_);
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (ReleasedInside(*this, *event)) emit clicked();
}

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through the line to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::SetLine(QPoint from, QPoint to, int width) {
    width_ = std::max(width, 1);
    // The widget covers the line and its pen; the points are kept relative to the widget.
    const QRect covered = QRect(from, to).normalized().adjusted(0, 0, width_, width_);
    setGeometry(covered);
    from_ = from - covered.topLeft();
    to_ = to - covered.topLeft();
    update();
}

void LineShape::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor color = color_.isValid() ? color_ : palette().color(QPalette::WindowText);
    // A width of 1 uses a cosmetic pen without antialiasing.
    if (width_ == 1) {
        painter.setPen(QPen(color, 0));
        painter.drawLine(from_, to_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-width offset centres the thick stroke in the room that SetLine added, and the flat
    // cap keeps it from running past the end points.
    const QPointF centre(width_ / 2.0, width_ / 2.0);
    painter.setPen(QPen(color, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(from_) + centre, QPointF(to_) + centre);
}

SpinnerArrows::SpinnerArrows(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        // Without focus the buddy keeps the keyboard. Auto-repeat keeps emitting clicked while an
        // arrow is held down.
        arrow->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &SpinnerArrows::up);
    connect(down_, &QToolButton::clicked, this, &SpinnerArrows::down);
}

void SpinnerArrows::resizeEvent(QResizeEvent*) {
    // For an odd height the lower arrow gets the extra pixel: 21 gives 10 and 11.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

void PickList::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // This is checked before the base handler runs, because the base handler moves the selection.
    const bool alreadySelected =
        pressed.isValid() && pressed.row() == currentRow() && selectionModel()->isSelected(pressed);
    pressedSelectedRow_ = alreadySelected ? pressed.row() : -1;
    QListWidget::mousePressEvent(event);
}

void PickList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const int row = pressedSelectedRow_;
    pressedSelectedRow_ = -1;
    // The row is reset on every release. A re-pick counts only if the left button is released over
    // the same row.
    if (row >= 0 && event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).row() == row)
        emit pickedAgain(row);
}

void ComboEdit::keyPressEvent(QKeyEvent* event) {
    const bool finishes = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The flag is set only while the base handler processes Return or Enter; ComboBinding reads it
    // to skip activated.
    finishing_ = finishes;
    QLineEdit::keyPressEvent(event);
    finishing_ = false;
    if (finishes) emit typingEnded();
}

void ComboEdit::focusOutEvent(QFocusEvent* event) {
    // Losing focus always ends typing, with the flag set while the base handles the event.
    finishing_ = true;
    QLineEdit::focusOutEvent(event);
    finishing_ = false;
    emit typingEnded();
}

}  // namespace forms::qtview
