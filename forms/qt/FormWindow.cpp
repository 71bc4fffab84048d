#include "forms/qt/FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "forms/Runtime.h"
#include "forms/qt/QtConvert.h"

namespace forms::qtview {
namespace {

Qt::WindowFlags WindowFlagsFor(const Form& form) {
    // Calculator windows stay out of the taskbar; only windows that ask for it appear there.
    Qt::WindowFlags flags = form.ShowInTaskbar() ? Qt::Window : Qt::Tool;
    switch (form.GetBorderStyle()) {
        case BorderStyle::None:
            return flags | Qt::FramelessWindowHint;
        case BorderStyle::Sizable:
            return flags | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint;
        case BorderStyle::FixedSingle:
        case BorderStyle::FixedDialog:
            break;
    }
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

// The window system puts the program's name in an empty title bar; a blank keeps it empty, as designed.
QString TitleOf(const Form& form) {
    return form.Caption().empty() ? QStringLiteral(" ") : ToQt(form.Caption());
}

// The window system ignores requested window positions on Wayland; the model keeps its own values there.
bool PositionsHonoured() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The frame (title bar and borders) the window system put around a window; none before it has framed it.
QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// Lightweight controls are drawn on the window's surface, below every control that takes input.
bool DrawnOnSurface(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Line || kind == ControlKind::Image;
}

}  // namespace

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, WindowFlagsFor(form)), form_(form), client_(new QWidget(this)) {
    setObjectName(ToQt(form.Name()));
    client_->setObjectName(QStringLiteral("client"));
    if (form.BackColor() != kDefaultColor) {
        QPalette palette = client_->palette();
        palette.setColor(QPalette::Window, ToQColor(form.BackColor(), palette));
        client_->setPalette(palette);
        client_->setAutoFillBackground(true);
    }
    if (!form.Icon().empty()) setWindowIcon(QIcon(PicturePath(form.Icon())));
    setWindowTitle(TitleOf(form));
    // The menus' texts in the controls' default font; each control then sets its own.
    setFont(ToQFont(Font{}));
    CreateMenus();
    CreateControls();
    ApplyFormGeometry();
    form.AttachView(this);
}

FormWindow::~FormWindow() {
    if (attached_) form_.AttachView(nullptr);
}

void FormWindow::ShowWindow(bool modal) {
    hidePending_ = false;
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    // Modality takes effect when a window is shown: a shown window changing it is shown anew.
    if (windowModality() != modality) {
        if (isVisible()) hide();
        setWindowModality(modality);
    }
    const bool firstShow = !placed_;
    if (firstShow) PlaceAtFirstShow();
    if (isMinimized())
        showNormal();
    else
        show();
    // Only a shown window knows the size of its frame (title bar and borders): keep that on the screen too.
    if (firstShow) {
        KeepOnScreen();
        ReportPlacement();
    }
    raise();
    activateWindow();
    HonourFocusRequest();
    PresentKeyboard();
}

void FormWindow::HideWindow() {
    hidePending_ = false;
    const bool hadKeyboard = HasKeyboard();
    hide();
    if (!hadKeyboard || opener_ == nullptr || !opener_->Attached() || !opener_->isVisible()) return;
    opener_->raise();
    opener_->activateWindow();
}

// This window has the keyboard, or no shown window has it (a message box of this window just closed).
bool FormWindow::HasKeyboard() const {
    const QWidget* active = QApplication::activeWindow();
    return active == nullptr || active == this || !active->isVisible();
}

void FormWindow::Detach() {
    attached_ = false;
    for (const auto& binding : bindings_) binding->Detach();
}

QWidget* FormWindow::WidgetOf(const Control& control) const {
    Binding* binding = BindingOf(control);
    return binding != nullptr ? binding->Widget() : nullptr;
}

QAction* FormWindow::ActionOf(const Menu& menu) const {
    Binding* binding = BindingOf(menu);
    return binding != nullptr ? binding->Action() : nullptr;
}

void FormWindow::ControlChanged(Control& control, Property property) {
    Binding* binding = BindingOf(control);
    if (binding == nullptr) return;
    // A hidden window takes its focus request when it shows.
    if (property == Property::Focus) {
        if (isVisible()) HonourFocusRequest();
        return;
    }
    ApplyingModel([&] {
        binding->Apply(property);
        // A spinner without a size of its own follows its text box.
        if (property != Property::Geometry) return;
        for (const auto& other : bindings_) {
            auto* spinner = dynamic_cast<UpDown*>(&other->Model());
            if (spinner != nullptr && spinner->Buddy() == &control) other->Apply(Property::Geometry);
        }
    });
}

void FormWindow::FormChanged(Property property) {
    ApplyingModel([&] {
        if (property == Property::Caption) setWindowTitle(TitleOf(form_));
        if (property == Property::Geometry) ApplyFormGeometry();
    });
}

void FormWindow::ApplyingModel(const std::function<void()>& apply) {
    ++applying_;
    struct Done {
        int& depth;
        ~Done() { --depth; }
    } done{applying_};
    apply();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides: the window goes when the form unloads (its Form_Unload may keep it open).
    event->ignore();
    if (!attached_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != this) return;
    UnloadForm(form_);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, else the default button; Escape presses the cancel button.
    const int key = event->key();
    if (!attached_) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
            focused != nullptr && focused->isEnabled()) {
            focused->click();
            return;
        }
        if (ClickButton(&CommandButton::Default)) return;
    } else if (key == Qt::Key_Escape) {
        if (ClickButton(&CommandButton::Cancel)) return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (placed_ && isVisible()) ReportPlacement();
}

Binding* FormWindow::BindingOf(const Control& control) const {
    auto found = byControl_.find(&control);
    return found != byControl_.end() ? found->second : nullptr;
}

void FormWindow::CreateControls() {
    // Frames may come after the controls they contain: create every widget, then put each in its frame.
    for (Control* control : form_.Controls()) {
        if (control->Kind() == ControlKind::Menu) continue;
        auto binding = MakeBinding(*this, *control, client_);
        byControl_[control] = binding.get();
        bindings_.push_back(std::move(binding));
    }
    for (const auto& binding : bindings_) {
        Frame* frame = binding->Model().Container();
        if (frame != nullptr && binding->Widget() != nullptr) binding->Widget()->setParent(WidgetOf(*frame));
    }
    ApplyingModel([&] {
        for (const auto& binding : bindings_) binding->ApplyAll();
    });
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
        if (DrawnOnSurface((*it)->Model().Kind())) (*it)->Widget()->lower();
    OrderTabStops();
}

void FormWindow::CreateMenus() {
    if (form_.Menus().empty()) return;
    menuBar_ = new QMenuBar(this);
    AddMenuEntries(nullptr, menuBar_);
}

void FormWindow::AddMenuEntries(Menu* parent, QWidget* into) {
    for (Menu* menu : form_.Menus()) {
        if (menu->ParentMenu() != parent) continue;
        const bool hasEntries = std::any_of(form_.Menus().begin(), form_.Menus().end(),
                                            [&](const Menu* entry) { return entry->ParentMenu() == menu; });
        QAction* action = nullptr;
        if (hasEntries) {
            auto* submenu = new QMenu(ToQt(menu->Caption()), into);
            submenu->setAttribute(Qt::WA_WindowPropagation);
            submenu->setObjectName(ToQt(menu->FullName()));
            action = submenu->menuAction();
            AddMenuEntries(menu, submenu);
        } else {
            action = new QAction(ToQt(menu->Caption()), into);
            action->setSeparator(menu->Caption() == "-");
        }
        action->setObjectName(ToQt(menu->FullName()));
        into->addAction(action);
        auto binding = MakeMenuBinding(*this, *menu, action);
        ApplyingModel([&] { binding->ApplyAll(); });
        byControl_[menu] = binding.get();
        bindings_.push_back(std::move(binding));
    }
}

void FormWindow::OrderTabStops() {
    std::vector<Binding*> stops;
    for (const auto& binding : bindings_)
        if (binding->TakesFocus()) stops.push_back(binding.get());
    std::stable_sort(stops.begin(), stops.end(), [](const Binding* a, const Binding* b) {
        return a->Model().TabIndex() < b->Model().TabIndex();
    });
    tabStops_.clear();
    for (Binding* stop : stops) tabStops_.push_back(stop->Widget());
    for (std::size_t i = 1; i < tabStops_.size(); ++i) setTabOrder(tabStops_[i - 1], tabStops_[i]);
}

void FormWindow::ApplyFormGeometry() {
    const int menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
    const QSize client(ToPixels(form_.ClientWidth()), ToPixels(form_.ClientHeight()));
    if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, client.width(), menuHeight);
    client_->setGeometry(0, menuHeight, client.width(), client.height());
    const QSize whole(client.width(), client.height() + menuHeight);
    if (form_.GetBorderStyle() == BorderStyle::Sizable)
        resize(whole);
    else
        setFixedSize(whole);
    if (placed_ || form_.StartUpPosition() == StartPosition::Manual)
        move(ToPixels(form_.Left()), ToPixels(form_.Top()));
}

void FormWindow::PlaceAtFirstShow() {
    placed_ = true;
    switch (form_.StartUpPosition()) {
        case StartPosition::Manual:
            break;
        case StartPosition::CenterScreen:
            CentreOnScreen();
            break;
        case StartPosition::BesideOpener:
            PlaceBesideOpener();
            break;
    }
    KeepOnScreen();
    ReportPlacement();
    // The first control of the tab order takes the focus unless the window's code gave it elsewhere.
    if (focusWidget() == nullptr) {
        for (QWidget* stop : tabStops_) {
            if (!stop->isEnabled() || stop->isHidden()) continue;
            stop->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void FormWindow::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Level with the opener's top edge, to its right when this window fits there, else to the side with more
// room; KeepOnScreen then pulls it wholly onto the screen.
void FormWindow::PlaceBesideOpener() {
    if (opener_ == nullptr || !opener_->isVisible()) {
        CentreOnScreen();
        return;
    }
    const QRect opener = opener_->frameGeometry();
    const int width = size().grownBy(ExpectedFrame()).width();
    const QRect available = opener_->screen()->availableGeometry();
    const int roomRight = available.right() - opener.right();
    const int roomLeft = opener.left() - available.left();
    const bool right = roomRight >= width || roomRight >= roomLeft;
    move(right ? opener.right() + 1 : opener.left() - width, opener.top());
}

// A stored place may be on a screen since removed, or partly off a screen that is smaller or scaled up
// since: the window comes up whole on the screen that holds most of it (the primary screen when none
// does), as near its stored place as fits. A window larger than the screen keeps its top left corner on it.
void FormWindow::KeepOnScreen() {
    const QRect frame(pos(), size().grownBy(ExpectedFrame()));
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestShare = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(frame);
        const qint64 share = qint64(shared.width()) * shared.height();
        if (share > bestShare) {
            best = screen;
            bestShare = share;
        }
    }
    if (best == nullptr) return;
    const QRect available = best->availableGeometry();
    if (bestShare == 0) {
        move(available.center() - QPoint(frame.width() / 2, frame.height() / 2));
        return;
    }
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    move(left, top);
}

// The window system frames a window some time after it is shown, and only then tells the frame's size.
// Until then the window is placed with the frame its opener has, or another shown window of the
// program: they all get alike frames.
QMargins FormWindow::ExpectedFrame() const {
    if (windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    if (const QMargins own = FrameOf(*this); !own.isNull()) return own;
    std::vector<const QWidget*> framed;
    if (opener_ != nullptr) framed.push_back(opener_);
    for (const QWidget* window : QApplication::topLevelWidgets()) framed.push_back(window);
    for (const QWidget* window : framed) {
        if (window == this || !window->isVisible() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
            continue;
        if (const QMargins frame = FrameOf(*window); !frame.isNull()) return frame;
    }
    return {};
}

void FormWindow::HonourFocusRequest() {
    Control* requested = form_.TakeFocusRequest();
    if (requested == nullptr) return;
    if (Binding* binding = BindingOf(*requested)) binding->TakeFocus();
}

// The control that has the keyboard as the window comes up looks as it does when tabbed into: it shows its
// focus frame, and a box's text is selected, so that what the user types replaces it.
void FormWindow::PresentKeyboard() {
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget* focused = focusWidget();
    if (focused == nullptr) return;
    focused->update();
    if (auto* combo = qobject_cast<QComboBox*>(focused)) focused = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        line->selectAll();
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(focused))
        lines->selectAll();
}

void FormWindow::ReportPlacement() {
    if (!attached_ || !PositionsHonoured()) return;
    // Rounding to pixels must not move the model: report only a position the window system changed.
    if (pos() == QPoint(ToPixels(form_.Left()), ToPixels(form_.Top()))) return;
    form_.PlacedAt(ToTwips(pos().x()), ToTwips(pos().y()));
}

bool FormWindow::ClickButton(bool (CommandButton::*role)() const) {
    for (const auto& binding : bindings_) {
        auto* button = dynamic_cast<CommandButton*>(&binding->Model());
        if (button == nullptr || !(button->*role)()) continue;
        QWidget* widget = binding->Widget();
        if (!widget->isVisible() || !widget->isEnabled()) continue;
        static_cast<QPushButton*>(widget)->click();
        return true;
    }
    return false;
}

}  // namespace forms::qtview
