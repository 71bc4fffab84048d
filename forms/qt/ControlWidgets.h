#pragma once
// Small widgets the view needs beyond Qt's own: frames with their title on the border, labels and
// pictures that report clicks, drawn lines, spinner arrows, a list that reports a click on the entry
// already selected, and the edit of a drop-down combo that tells its own editing end apart from a pick.

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;
class QToolButton;

namespace forms::qtview {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A frame around a group of controls, its title standing on its top border as on desktop group boxes.
// The window places the controls inside from the frame's top edge, a little below the title's middle,
// so the border runs clear above them.
class FrameBox : public QGroupBox {
    Q_OBJECT
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws an SVG picture or a bitmap, stretched to the widget or at its own size.
class PictureBox : public QFrame {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;
    // A resource or file path; a picture that cannot be read shows the missing-picture mark.
    void SetPicture(const QString& path);
    void SetStretch(bool stretch);
  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::unique_ptr<QSvgRenderer> svg_;
    QPixmap bitmap_;
    bool stretch_ = true;
};

// A straight line between two points of its container; it takes no input.
class LineShape : public QWidget {
    Q_OBJECT
  public:
    explicit LineShape(QWidget* parent = nullptr);
    // Points in the container's pixels.
    void SetLine(QPoint from, QPoint to, int width);
    void SetColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint from_, to_;
    int width_ = 1;
    QColor color_;
};

// The two arrows of an up-down spinner, stacked.
class SpinnerArrows : public QWidget {
    Q_OBJECT
  public:
    explicit SpinnerArrows(QWidget* parent = nullptr);
    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }
  signals:
    void up();
    void down();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

// An option button or check box that takes a click anywhere in its rectangle, as the layout's controls
// do, not only on its mark and text (a short caption leaves most of the control blank).
template <class Button>
class WholeAreaButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// A list that also reports a mouse click on the entry that was already selected.
class PickList : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;
  signals:
    void pickedAgain(int row);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int pressedSelectedRow_ = -1;
};

// The edit of a drop-down combo. When editing finishes (Enter, leaving the box), newer Qt versions select
// the entry the typed text names and report it as activated; that is no pick by the user. The edit
// reports the end of the typing itself, after Qt's own handling.
class ComboEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;
    bool Finishing() const { return finishing_; }
  signals:
    void typingEnded();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool finishing_ = false;
};

}  // namespace forms::qtview
