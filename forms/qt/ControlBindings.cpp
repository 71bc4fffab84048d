/*
 * Ties each control of a form to its Qt widget, menu action or clock. MakeBinding picks a Binding
 * subclass by control kind, and its constructor builds and sets up the widget, then connects the
 * widget's user signals. Each signal goes through User, which drops echoes while the window
 * applies the model, runs the model's User… call, and then lets Resync show the model's state
 * again. Apply brings one property into line with the model. Each subclass handles its own
 * properties and passes the rest to Binding::Apply, which covers geometry, visibility, enabling,
 * font and colours. ApplyAll sends every property in a fixed order.
 */
#include "forms/qt/ControlBindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "forms/qt/ControlWidgets.h"
#include "forms/qt/FormWindow.h"
#include "forms/qt/QtConvert.h"
#include "forms/qt/QtServices.h"

namespace forms::qtview {
namespace {

// ApplyAll sends these in this order. Geometry comes before Caption, so a button's icon is sized
// against a widget that already has its size. ListItems comes before Text and ListIndex, so a list
// is filled before its selection is shown.
constexpr Property kAllProperties[] = {
    Property::Geometry, Property::Font,    Property::Colors,       Property::ListItems, Property::Text,
    Property::Caption,  Property::Value,   Property::ListIndex,    Property::Picture,   Property::Locked,
    Property::Enabled,  Property::Visible, Property::TimerSettings};

// Left, and any value without a case, falls out of the switch to AlignLeft.
Qt::Alignment ToQtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

class TextBoxBinding : public Binding {
  public:
    // The constructor branches on the widget that MakeWidget built. textEdited on a line edit
    // fires only for the user's typing. textChanged on a plain-text edit also fires when ShowText
    // sets the text; User drops that echo when it arrives while the window is applying the model.
    TextBoxBinding(FormWindow& window, TextBox& box, QWidget* parent)
        : Binding(window, box, MakeWidget(box, parent)), box_(box) {
        if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
            line->setAlignment(ToQtAlignment(box.GetAlignment()) | Qt::AlignVCenter);
            QObject::connect(line, &QLineEdit::textEdited,
                             [this](const QString& text) { User([&] { box_.UserType(FromQt(text)); }); });
        } else {
            auto* lines = qobject_cast<QPlainTextEdit*>(Widget());
            QObject::connect(lines, &QPlainTextEdit::textChanged, [this, lines] {
                User([&] { box_.UserType(FromQtLines(lines->toPlainText())); });
            });
        }
    }
    bool TakesFocus() const override { return true; }

    // As when the user tabs into the box: what it holds is selected, so typing replaces it.
    void TakeFocus() override {
        Binding::TakeFocus();
        if (auto* line = qobject_cast<QLineEdit*>(Widget()))
            line->selectAll();
        else
            qobject_cast<QPlainTextEdit*>(Widget())->selectAll();
    }

    // Text and Locked are handled here. Every other property goes to the base, for geometry, font
    // and the rest.
    void Apply(Property property) override {
        if (property == Property::Text)
            ShowText();
        else if (property == Property::Locked)
            ShowLocked();
        else
            Binding::Apply(property);
    }

  protected:
    // After the user types, the model may hold other text than the widget, for example a "?" for a
    // character that cannot be stored. ShowText writes the widget only in that case.
    void Resync() override { ShowText(); }

  private:
    // This is static because it runs in the base initializer, before box_ is bound. Vertical or
    // Both turns the vertical bar on. Horizontal or Both turns the horizontal bar on and stops
    // wrapping, so long lines reach that bar. Tab moves the focus rather than inserting a tab.
    static QWidget* MakeWidget(const TextBox& box, QWidget* parent) {
        if (!box.MultiLine()) return new QLineEdit(parent);
        auto* lines = new QPlainTextEdit(parent);
        const ScrollBars bars = box.GetScrollBars();
        const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
        const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
        lines->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        lines->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        lines->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        lines->setTabChangesFocus(true);
        return lines;
    }

    // Replaces the shown text only when it differs, so the caret stays where the user typed.
    void ShowText() {
        if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
            if (line->text() == ToQt(box_.Text())) return;
            const int caret = line->cursorPosition();
            line->setText(ToQt(box_.Text()));
            // Without the focus the caret goes back to 0, so the start of a long text is what
            // shows.
            line->setCursorPosition(line->hasFocus() ? caret : 0);
            return;
        }
        auto* lines = qobject_cast<QPlainTextEdit*>(Widget());
        if (lines->toPlainText() == ToQtLines(box_.Text())) return;
        const int caret = lines->textCursor().position();
        lines->setPlainText(ToQtLines(box_.Text()));
        if (lines->hasFocus()) {
            QTextCursor cursor = lines->textCursor();
            // The document's character count includes a closing paragraph separator. For example,
            // "abc" counts 4, so the caret is clamped to at most 3.
            cursor.setPosition(std::min(caret, lines->document()->characterCount() - 1));
            lines->setTextCursor(cursor);
        }
    }

    // A locked box can still be selected and copied from, with the mouse and the keyboard.
    void ShowLocked() {
        if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
            line->setReadOnly(box_.Locked());
            return;
        }
        auto* lines = qobject_cast<QPlainTextEdit*>(Widget());
        // Read-only alone is set on both kinds of box. The multi-line box also gets explicit
        // selection flags while locked.
        lines->setReadOnly(box_.Locked());
        if (box_.Locked())
            lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    TextBox& box_;
};

class LabelBinding : public Binding {
  public:
    LabelBinding(FormWindow& window, Label& label, QWidget* parent)
        : Binding(window, label, new ClickLabel(parent)), label_(label) {
        auto* widget = static_cast<ClickLabel*>(Widget());
        // Plain text format keeps a caption containing "<" from being read as rich text.
        widget->setTextFormat(Qt::PlainText);
        widget->setAlignment(ToQtAlignment(label.GetAlignment()) | Qt::AlignTop);
        widget->setWordWrap(label.WordWrap());
        // Only an opaque label fills its background, so ApplyColors' Window colour shows behind
        // it.
        widget->setAutoFillBackground(!label.Transparent());
        QObject::connect(widget, &ClickLabel::clicked, [this] { User([&] { label_.FireClick(); }); });
    }

    void Apply(Property property) override {
        if (property == Property::Caption)
            static_cast<QLabel*>(Widget())->setText(ToQtLines(label_.Caption()));
        else
            Binding::Apply(property);
    }

  private:
    Label& label_;
};

class ButtonBinding : public Binding {
  public:
    ButtonBinding(FormWindow& window, CommandButton& button, QWidget* parent)
        : Binding(window, button, new QPushButton(parent)), button_(button) {
        auto* widget = static_cast<QPushButton*>(Widget());
        // Without auto-default, taking the focus does not make a button answer Enter. Only the
        // button the model marks Default does.
        widget->setAutoDefault(false);
        widget->setDefault(button.Default());
        QObject::connect(widget, &QPushButton::clicked, [this] { User([&] { button_.UserClick(); }); });
    }
    bool TakesFocus() const override { return true; }

    void Apply(Property property) override {
        auto* widget = static_cast<QPushButton*>(Widget());
        if (property == Property::Caption) {
            widget->setText(ToQt(button_.Caption()));
        } else if (property == Property::Picture) {
            // An empty picture name sets an empty icon, which clears any earlier one.
            widget->setIcon(button_.Picture().empty() ? QIcon() : QIcon(PicturePath(button_.Picture())));
        } else {
            Binding::Apply(property);
        }
        // The icon size depends on both the caption and the widget size, so either change
        // recomputes it.
        if (property == Property::Caption || property == Property::Geometry) SizeIcon();
    }

  private:
    // A button without a caption is all picture; beside a caption the picture keeps the usual icon size.
    void SizeIcon() {
        auto* widget = static_cast<QPushButton*>(Widget());
        constexpr int kMargin = 6;
        // For example, a 40 by 30 button without a caption gets a 34 by 24 icon.
        if (button_.Caption().empty())
            widget->setIconSize(widget->size() - QSize(kMargin, kMargin));
        else
            widget->setIconSize(QSize(16, 16));
    }

    CommandButton& button_;
};

class CheckBinding : public Binding {
  public:
    CheckBinding(FormWindow& window, CheckBox& check, QWidget* parent)
        : Binding(window, check, new WholeAreaButton<QCheckBox>(parent)), check_(check) {
        // clicked comes from the user's press, not from setChecked in Apply, so showing the
        // model's value raises no click.
        QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked,
                         [this] { User([&] { check_.UserClick(); }); });
    }
    bool TakesFocus() const override { return true; }

    void Apply(Property property) override {
        auto* widget = static_cast<QCheckBox*>(Widget());
        if (property == Property::Caption)
            widget->setText(ToQt(check_.Caption()));
        else if (property == Property::Value)
            widget->setChecked(check_.Value() == 1);
        else
            Binding::Apply(property);
    }

  protected:
    // Qt toggles the box itself on a click. Applying Value again replaces that with whatever the
    // model now holds.
    void Resync() override { Apply(Property::Value); }

  private:
    CheckBox& check_;
};

class OptionBinding : public Binding {
  public:
    OptionBinding(FormWindow& window, OptionButton& option, QWidget* parent)
        : Binding(window, option, new WholeAreaButton<QRadioButton>(parent)), option_(option) {
        auto* widget = static_cast<QRadioButton*>(Widget());
        // The model keeps the buttons of a container exclusive; Qt's own grouping would refuse to clear
        // a selected button when the window's code does.
        widget->setAutoExclusive(false);
        QObject::connect(widget, &QRadioButton::clicked, [this] { User([&] { option_.UserClick(); }); });
    }
    bool TakesFocus() const override { return true; }

    void Apply(Property property) override {
        auto* widget = static_cast<QRadioButton*>(Widget());
        if (property == Property::Caption)
            widget->setText(ToQt(option_.Caption()));
        else if (property == Property::Value)
            widget->setChecked(option_.Value());
        else
            Binding::Apply(property);
    }

  protected:
    // With auto-exclusive off, a click on a checked radio button unchecks it in Qt. Resync
    // restores the model's value.
    void Resync() override { Apply(Property::Value); }

  private:
    OptionButton& option_;
};

class ComboBinding : public Binding {
  public:
    ComboBinding(FormWindow& window, ComboBox& combo, QWidget* parent)
        : Binding(window, combo, new QComboBox(parent)), combo_(combo) {
        auto* widget = static_cast<QComboBox*>(Widget());
        // Only DropDownCombo gets an editable line. For other styles edit_ stays null, and the
        // combo only picks from the list.
        if (combo.Style() == ComboStyle::DropDownCombo) {
            edit_ = new ComboEdit(widget);
            widget->setLineEdit(edit_);
            // Typed text is never added as an entry, nor completed into one.
            widget->setInsertPolicy(QComboBox::NoInsert);
            widget->setCompleter(nullptr);
            QObject::connect(edit_, &QLineEdit::textEdited,
                             [this](const QString& text) { User([&] { combo_.UserEdit(FromQt(text)); }); });
            QObject::connect(edit_, &ComboEdit::typingEnded,
                             [this] { User([&] { combo_.UserEndTyping(); }); });
        }
        QObject::connect(widget, &QComboBox::activated, [this](int index) {
            // An activated signal raised while ComboEdit handles Enter or a focus loss is skipped.
            // That edit is ended by typingEnded instead.
            if (edit_ != nullptr && edit_->Finishing()) return;
            User([&] { combo_.UserPick(index); });
        });
    }
    bool TakesFocus() const override { return true; }

    void Apply(Property property) override {
        if (property == Property::ListItems)
            ShowItems();
        else if (property == Property::ListIndex || property == Property::Text)
            ShowSelection();
        else
            Binding::Apply(property);
    }

  protected:
    void Resync() override { ShowSelection(); }

  private:
    // clear and addItem move the current index without the user, and QComboBox raises activated
    // only for user choices. ShowSelection then puts the model's index back.
    void ShowItems() {
        auto* widget = static_cast<QComboBox*>(Widget());
        widget->clear();
        for (int i = 0; i < combo_.ListCount(); ++i) widget->addItem(ToQt(combo_.List(i)));
        ShowSelection();
    }

    void ShowSelection() {
        auto* widget = static_cast<QComboBox*>(Widget());
        // Comparing first avoids needless index changes. An index of -1 leaves no entry shown as
        // current.
        if (widget->currentIndex() != combo_.ListIndex()) widget->setCurrentIndex(combo_.ListIndex());
        if (edit_ != nullptr && edit_->text() != ToQt(combo_.Text())) {
            edit_->setText(ToQt(combo_.Text()));
            // Without the focus the line edit is scrolled to its start.
            if (!edit_->hasFocus()) edit_->setCursorPosition(0);
        }
    }

    ComboBox& combo_;
    ComboEdit* edit_ = nullptr;
};

class ListBinding : public Binding {
  public:
    ListBinding(FormWindow& window, ListBox& list, QWidget* parent)
        : Binding(window, list, new PickList(parent)), list_(list) {
        auto* widget = static_cast<PickList*>(Widget());
        widget->setSelectionMode(QAbstractItemView::SingleSelection);
        // A changed selection, by the mouse or the arrow keys, runs Click; so does a click on the entry
        // that was already selected. Taking the focus moves only the focus frame, never the selection.
        QObject::connect(widget, &QListWidget::itemSelectionChanged, [this, widget] {
            const QList<QListWidgetItem*> selected = widget->selectedItems();
            // A selection emptied by clearSelection in ShowSelection is ignored rather than
            // reported.
            if (selected.isEmpty()) return;
            const int row = widget->row(selected.first());
            // Programmatic setCurrentRow also raises itemSelectionChanged. Comparing with the
            // model's index skips a row it already holds, and User drops echoes that come during
            // an apply.
            if (row != list_.ListIndex()) User([&] { list_.UserPick(row); });
        });
        QObject::connect(widget, &PickList::pickedAgain,
                         [this](int row) { User([&] { list_.UserPick(row); }); });
    }
    bool TakesFocus() const override { return true; }

    void Apply(Property property) override {
        if (property == Property::ListItems)
            ShowItems();
        else if (property == Property::ListIndex)
            ShowSelection();
        else
            Binding::Apply(property);
    }

  protected:
    void Resync() override { ShowSelection(); }

  private:
    void ShowItems() {
        auto* widget = static_cast<PickList*>(Widget());
        widget->clear();
        for (int i = 0; i < list_.ListCount(); ++i) widget->addItem(ToQt(list_.List(i)));
        ShowSelection();
    }

    void ShowSelection() {
        auto* widget = static_cast<PickList*>(Widget());
        // If the widget already shows the model's row, nothing changes. For -1, both the current
        // row and the selection are cleared.
        if (widget->currentRow() == list_.ListIndex()) return;
        if (list_.ListIndex() < 0) {
            widget->setCurrentRow(-1);
            widget->clearSelection();
        } else {
            widget->setCurrentRow(list_.ListIndex());
        }
    }

    ListBox& list_;
};

class FrameBinding : public Binding {
  public:
    FrameBinding(FormWindow& window, Frame& frame, QWidget* parent)
        : Binding(window, frame, new FrameBox(parent)), frame_(frame) {}

    void Apply(Property property) override {
        if (property == Property::Caption)
            static_cast<QGroupBox*>(Widget())->setTitle(ToQt(frame_.Caption()));
        else
            Binding::Apply(property);
    }

  private:
    Frame& frame_;
};

class ImageBinding : public Binding {
  public:
    ImageBinding(FormWindow& window, Image& image, QWidget* parent)
        : Binding(window, image, new PictureBox(parent)), image_(image) {
        auto* widget = static_cast<PictureBox*>(Widget());
        // The border is read only once, when the widget is built.
        if (image.Border()) widget->setFrameStyle(QFrame::Box | QFrame::Plain);
        QObject::connect(widget, &PictureBox::clicked, [this] { User([&] { image_.FireClick(); }); });
    }

    void Apply(Property property) override {
        auto* widget = static_cast<PictureBox*>(Widget());
        if (property == Property::Picture) {
            // Stretch is set before the picture, so the repaint that SetPicture schedules uses the
            // current mode.
            widget->SetStretch(image_.Stretch());
            widget->SetPicture(PicturePath(image_.Picture()));
        } else {
            Binding::Apply(property);
        }
    }

  private:
    Image& image_;
};

class LineBinding : public Binding {
  public:
    LineBinding(FormWindow& window, Line& line, QWidget* parent)
        : Binding(window, line, new LineShape(parent)), line_(line) {}

    void Apply(Property property) override {
        auto* widget = static_cast<LineShape*>(Widget());
        if (property == Property::Geometry) {
            // The line's widget is placed from its end points rather than from the control's
            // rectangle; LineShape::SetLine sizes it around them.
            widget->SetLine(QPoint(ToPixels(line_.X1()), ToPixels(line_.Y1())),
                            QPoint(ToPixels(line_.X2()), ToPixels(line_.Y2())), line_.BorderWidth());
        } else if (property == Property::Colors) {
            widget->SetColor(ToQColor(line_.BorderColor(), widget->palette()));
        } else if (property != Property::Font) {
            Binding::Apply(property);
        }
    }

  private:
    Line& line_;
};

class TimerBinding : public Binding {
  public:
    // There is no widget, so the base Apply does nothing for a timer. The QTimer is owned by the
    // binding and stops with it.
    TimerBinding(FormWindow& window, Timer& timer) : Binding(window, timer, nullptr), timer_(timer) {
        QObject::connect(&clock_, &QTimer::timeout, [this] { User([&] { timer_.Fire(); }); });
    }

    void Apply(Property property) override {
        if (property != Property::TimerSettings && property != Property::Enabled) return;
        // Stopping first means a new interval counts from this change. A disabled timer, or an
        // interval of 0 or less, stays stopped.
        clock_.stop();
        if (timer_.Enabled() && timer_.Interval() > 0) clock_.start(timer_.Interval());
    }
    // Once the window lets the form go, no further tick reaches Fire.
    void Detach() override { clock_.stop(); }

  private:
    Timer& timer_;
    QTimer clock_;
};

class MenuBinding : public Binding {
  public:
    MenuBinding(FormWindow& window, Menu& menu, QAction* action)
        : Binding(window, menu, nullptr), menu_(menu), action_(action) {
        QObject::connect(action, &QAction::triggered, [this] { User([&] { menu_.UserClick(); }); });
    }
    QAction* Action() const override { return action_; }

    // Only Caption, Visible and Enabled reach the action. Other properties are ignored, not sent
    // to the base, which has no widget to apply them to anyway.
    void Apply(Property property) override {
        if (property == Property::Caption)
            action_->setText(ToQt(menu_.Caption()));
        else if (property == Property::Visible)
            action_->setVisible(menu_.Visible());
        else if (property == Property::Enabled)
            action_->setEnabled(menu_.Enabled());
    }

  private:
    Menu& menu_;
    QAction* action_;
};

class UpDownBinding : public Binding {
  public:
    UpDownBinding(FormWindow& window, UpDown& spinner, QWidget* parent)
        : Binding(window, spinner, new SpinnerArrows(parent)), spinner_(spinner) {
        auto* widget = static_cast<SpinnerArrows*>(Widget());
        QObject::connect(widget, &SpinnerArrows::up, [this] { User([&] { spinner_.UserUp(); }); });
        QObject::connect(widget, &SpinnerArrows::down, [this] { User([&] { spinner_.UserDown(); }); });
    }

    void Apply(Property property) override {
        // A spinner with a width of 0 or less and a buddy is placed from the buddy. Otherwise it
        // uses its own geometry.
        if (property == Property::Geometry && spinner_.Width() <= 0 && spinner_.Buddy() != nullptr)
            PlaceBesideBuddy();
        else
            Binding::Apply(property);
    }

  private:
    // A spinner without a size of its own sits against the right edge of its text box, as tall as it.
    void PlaceBesideBuddy() {
        constexpr int kArrowWidthTwips = 255;
        const QRect buddy = PixelRect(*spinner_.Buddy());
        // QRect::right is left + width - 1. For example, a buddy at left 10 and 100 wide has right
        // 109, so the arrows start at x 110.
        Widget()->setGeometry(buddy.right() + 1, buddy.top(), ToPixels(kArrowWidthTwips), buddy.height());
    }

    UpDown& spinner_;
};

}  // namespace

Binding::Binding(FormWindow& window, Control& control, QWidget* widget)
    : window_(window), control_(control), widget_(widget) {
    // A widget gets the control's full name as its object name. Bindings with no widget skip this.
    if (widget_ != nullptr) widget_->setObjectName(ToQt(control.FullName()));
}

void Binding::Apply(Property property) {
    // Timer and menu bindings have no widget, so they take nothing from here.
    if (widget_ == nullptr) return;
    switch (property) {
        case Property::Geometry:
            widget_->setGeometry(PixelRect(control_));
            break;
        case Property::Visible:
            widget_->setVisible(control_.Visible());
            break;
        case Property::Enabled:
            widget_->setEnabled(control_.Enabled());
            break;
        case Property::Font:
            widget_->setFont(ToQFont(control_.GetFont()));
            break;
        case Property::Colors:
            ApplyColors();
            break;
        default:
            break;
    }
}

void Binding::ApplyAll() {
    for (Property property : kAllProperties) Apply(property);
}

void Binding::TakeFocus() {
    if (widget_ != nullptr) widget_->setFocus(Qt::OtherFocusReason);
}

void Binding::User(const std::function<void()>& action) {
    // A widget signal raised while the window applies model changes, or after it has detached, is
    // dropped here.
    if (window_.Applying() || !window_.Attached()) return;
    // The handler may unload the window, and an event loop inside it may even delete the window and this
    // binding with it; the guard lives on the stack.
    const QPointer<FormWindow> window(&window_);
    action();
    // The QPointer becomes null if the action deleted the window, and then this binding is not
    // touched. Resync runs inside ApplyingModel, so any signals its widget changes raise come back
    // to the first test and are dropped.
    if (window != nullptr && window->Attached()) window->ApplyingModel([this] { Resync(); });
}

void Binding::ApplyColors() {
    // The palette starts from the parent's, or from the default if there is none. A colour that
    // ToQColor returns invalid leaves those roles as inherited.
    QPalette palette = widget_->parentWidget() != nullptr ? widget_->parentWidget()->palette() : QPalette();
    const QColor fore = ToQColor(control_.ForeColor(), palette);
    const QColor back = ToQColor(control_.BackColor(), palette);
    if (fore.isValid()) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, fore);
    }
    if (back.isValid()) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, back);
    }
    widget_->setPalette(palette);
}

// Menu, and any kind without a case, yields nullptr; menu entries are built through
// MakeMenuBinding. A timer gets no parent because it has no widget.
std::unique_ptr<Binding> MakeBinding(FormWindow& window, Control& control, QWidget* parent) {
    switch (control.Kind()) {
        case ControlKind::TextBox:
            return std::make_unique<TextBoxBinding>(window, static_cast<TextBox&>(control), parent);
        case ControlKind::Label:
            return std::make_unique<LabelBinding>(window, static_cast<Label&>(control), parent);
        case ControlKind::CommandButton:
            return std::make_unique<ButtonBinding>(window, static_cast<CommandButton&>(control), parent);
        case ControlKind::CheckBox:
            return std::make_unique<CheckBinding>(window, static_cast<CheckBox&>(control), parent);
        case ControlKind::OptionButton:
            return std::make_unique<OptionBinding>(window, static_cast<OptionButton&>(control), parent);
        case ControlKind::ComboBox:
            return std::make_unique<ComboBinding>(window, static_cast<ComboBox&>(control), parent);
        case ControlKind::ListBox:
            return std::make_unique<ListBinding>(window, static_cast<ListBox&>(control), parent);
        case ControlKind::Frame:
            return std::make_unique<FrameBinding>(window, static_cast<Frame&>(control), parent);
        case ControlKind::Image:
            return std::make_unique<ImageBinding>(window, static_cast<Image&>(control), parent);
        case ControlKind::Line:
            return std::make_unique<LineBinding>(window, static_cast<Line&>(control), parent);
        case ControlKind::Timer:
            return std::make_unique<TimerBinding>(window, static_cast<Timer&>(control));
        case ControlKind::UpDown:
            return std::make_unique<UpDownBinding>(window, static_cast<UpDown&>(control), parent);
        case ControlKind::Menu:
            break;
    }
    return nullptr;
}

std::unique_ptr<Binding> MakeMenuBinding(FormWindow& window, Menu& menu, QAction* action) {
    return std::make_unique<MenuBinding>(window, menu, action);
}

QString PicturePath(const std::string& picture) {
    // An empty name gives an empty path, which ImageBinding and PictureBox treat as no picture.
    // Another name without a leading "/", such as "logo.png", becomes ":/pictures/logo.png".
    if (picture.empty()) return QString();
    if (picture.front() == '/') return LocateProgramFile(ToQt(picture));
    return QStringLiteral(":/pictures/") + ToQt(picture);
}

}  // namespace forms::qtview
