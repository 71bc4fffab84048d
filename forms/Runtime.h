#pragma once
// Window lifetime and the window registry: one instance per window class, loaded on first reference,
// destroyed after unloading once the running handler has returned.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Form.h"

namespace forms {

using FormFactory = std::function<std::unique_ptr<Form>()>;

// Every window class registers itself under its class name (FENROW_REGISTER_FORM in its .cpp file).
bool RegisterFormClass(const std::string& name, FormFactory factory);
bool IsFormClassRegistered(const std::string& name);
std::vector<std::string> RegisteredFormClasses();

// The loaded instance of the named window class, loading it on first reference; nullptr when no
// window class of that name is registered.
Form* FormByName(const std::string& name);

// The loaded instance of window class F, loading it on first reference.
template <class F>
F& TheForm();

enum class ShowMode { Modeless, Modal };

// Shows the window (loading it if needed) and brings it to the front. Modal returns once it hides or
// unloads.
void ShowForm(Form& form, ShowMode mode = ShowMode::Modeless);
// Shows the named window modeless; false when no such window class is registered.
bool ShowFormByName(const std::string& name);
void HideForm(Form& form);
// Runs Form_Unload; unless it cancels, the window leaves LoadedForms and is destroyed when the
// running handler returns. Returns false when Form_Unload cancelled.
bool UnloadForm(Form& form);

// The loaded windows, in load order.
std::vector<Form*> LoadedForms();
bool IsLoaded(const Form* form);

// Marks the running of one event handler. Windows unloaded while any handler runs are destroyed when
// the outermost handler returns, so a window may unload itself inside its own handler.
class HandlerScope {
  public:
    HandlerScope();
    // The running of an event of that window: what the handler shows (a message box) belongs to it.
    explicit HandlerScope(Form& form);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

  private:
    explicit HandlerScope(const Form* form);
};

// The window whose event is running innermost among those still loaded and shown, or nullptr. A message
// box belongs to it: the view opens the box over that window and gives it the keyboard back afterwards.
Form* FormOfRunningEvent();

// Unloads every window without running Form_Unload, for the end of a test or a program run; as with
// UnloadForm, they are destroyed once the running handler has returned.
void ResetForms();

// What the view layer does when windows come and go. The Qt view installs one; headless nothing is
// needed beyond the default, which only keeps the model's visible state.
class FormHost {
  public:
    virtual ~FormHost() = default;
    virtual void Loaded(Form& form) = 0;
    // A modal showing blocks input to every other window from the moment the window appears.
    virtual void Shown(Form& form, ShowMode mode) = 0;
    virtual void Hidden(Form& form) = 0;
    virtual void Unloaded(Form& form) = 0;
    // Called after the last window has unloaded.
    virtual void AllUnloaded() {}
};
void SetFormHost(FormHost* host);

namespace detail {
Form& LoadNew(std::unique_ptr<Form> form);
Form* FindLoaded(const std::function<bool(Form&)>& match);
}  // namespace detail

template <class F>
F& TheForm() {
    if (Form* found = detail::FindLoaded([](Form& form) { return dynamic_cast<F*>(&form) != nullptr; }))
        return static_cast<F&>(*found);
    return static_cast<F&>(detail::LoadNew(std::make_unique<F>()));
}

}  // namespace forms

#define FENROW_REGISTER_FORM(ClassName)                                    \
    static const bool ClassName##_registered = ::forms::RegisterFormClass( \
        #ClassName, [] { return std::unique_ptr<::forms::Form>(std::make_unique<ClassName>()); })
