#pragma once
// The desktop window of one loaded form: a fixed-size top-level window with a widget per control and,
// when the form has menus, a menu bar above its client area. It is the form's view: model changes
// update the widgets, and the user's edits and clicks become the controls' User… calls.

#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/Form.h"
#include "forms/qt/ControlBindings.h"

namespace forms::qtview {

class FormWindow : public QWidget, public forms::FormView {
    Q_OBJECT
  public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    Form& Model() const { return form_; }
    // The window whose action showed this one: the keyboard goes back there when this one goes.
    void SetOpener(FormWindow* opener) { opener_ = opener; }
    // Shows the window and brings it to the front; the first time it is placed as its form asks. A modal
    // window blocks input to every other window while it is shown. The control with the keyboard shows
    // its focus frame, and a box's text is selected, as when tabbed into.
    void ShowWindow(bool modal);
    // Hides the window. When it had the keyboard, the keyboard goes back to its opener if that is still
    // shown; otherwise the window system chooses where it goes.
    void HideWindow();
    // The form is hidden, but its window stays on the screen until HideWindow, unless ShowWindow comes first.
    void KeepUntilHidden() { hidePending_ = true; }
    bool HidePending() const { return hidePending_; }
    // The form was unloaded: the window makes no more calls into it.
    void Detach();
    bool Attached() const { return attached_; }

    // The widget of a control, or nullptr (timers and menu entries have none).
    QWidget* WidgetOf(const Control& control) const;
    // The action of a menu title or entry.
    QAction* ActionOf(const Menu& menu) const;
    QWidget* ClientArea() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }

    void ControlChanged(Control& control, Property property) override;
    void FormChanged(Property property) override;

    // True while the window applies a change of the model to its widgets.
    bool Applying() const { return applying_ > 0; }
    void ApplyingModel(const std::function<void()>& apply);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    Binding* BindingOf(const Control& control) const;
    void CreateControls();
    void CreateMenus();
    void AddMenuEntries(Menu* parent, QWidget* into);
    void OrderTabStops();
    void ApplyFormGeometry();
    void PlaceAtFirstShow();
    void PlaceBesideOpener();
    void CentreOnScreen();
    void KeepOnScreen();
    QMargins ExpectedFrame() const;
    bool HasKeyboard() const;
    void HonourFocusRequest();
    void PresentKeyboard();
    void ReportPlacement();
    bool ClickButton(bool (CommandButton::*role)() const);

    Form& form_;
    QPointer<FormWindow> opener_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::map<const Control*, Binding*> byControl_;
    std::vector<QWidget*> tabStops_;
    int applying_ = 0;
    bool attached_ = true;
    bool placed_ = false;
    bool hidePending_ = false;
};

}  // namespace forms::qtview
