#pragma once
// One binding per control: it owns the control's widget (or menu action, or timer), brings it in line
// with the model when a property changes, and turns what the user does to it into the control's User…
// call. A user action that arrives while the view applies a model change is the view's own echo and is
// dropped, so nothing loops.

#include <QAction>
#include <QWidget>
#include <functional>
#include <memory>

#include "forms/Control.h"

namespace forms::qtview {

class FormWindow;

class Binding {
  public:
    Binding(FormWindow& window, Control& control, QWidget* widget);
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    Control& Model() const { return control_; }
    QWidget* Widget() const { return widget_; }
    virtual QAction* Action() const { return nullptr; }
    // Whether the control is a stop of the window's tab order.
    virtual bool TakesFocus() const { return false; }

    virtual void Apply(Property property);
    void ApplyAll();
    // The window's code gave this control the keyboard.
    virtual void TakeFocus();
    // The window let its form go: no more calls into the model.
    virtual void Detach() {}

  protected:
    // Runs what the user did, unless it is the echo of a model change; then shows the model's state
    // again, which may differ from what the widget shows (a radio button clicked twice, a "?" for a
    // character outside Windows-1252).
    void User(const std::function<void()>& action);
    virtual void Resync() {}
    FormWindow& Window() const { return window_; }

  private:
    void ApplyColors();
    FormWindow& window_;
    Control& control_;
    QWidget* widget_;
};

// Creates the binding and widget of a control that is no menu entry; the widget's parent is given.
std::unique_ptr<Binding> MakeBinding(FormWindow& window, Control& control, QWidget* parent);
// The binding of a menu title or entry, shown by the given action.
std::unique_ptr<Binding> MakeMenuBinding(FormWindow& window, Menu& menu, QAction* action);

// The resource or file a picture name stands for ("trig_right.svg" is built in; a full path is a file,
// looked for as LocateProgramFile says).
QString PicturePath(const std::string& picture);

}  // namespace forms::qtview
