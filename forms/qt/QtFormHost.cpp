#include "forms/qt/QtFormHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace forms::qtview {

void QtFormHost::Loaded(Form& form) {
    windows_[&form] = new FormWindow(form);
}

void QtFormHost::Shown(Form& form, ShowMode mode) {
    // A handler may show its own window after it was unloaded; that must not bring a window back.
    if (!IsLoaded(&form)) return;
    FormWindow* window = WindowOf(form);
    if (window == nullptr) return;
    // The user acted in the window whose event shows this one: that window opened it. A window that
    // shows itself again keeps its opener.
    if (const Form* opener = FormOfRunningEvent(); opener != nullptr && opener != &form)
        window->SetOpener(WindowOf(*opener));
    window->ShowWindow(mode == ShowMode::Modal);
}

void QtFormHost::Hidden(Form& form) {
    if (FormWindow* window = WindowOf(form)) {
        // A modal window is often shown again at once, for the next entry of a list: it stays on the
        // screen, with the keyboard, until the program waits for the user again.
        if (RunsModal(form) || window->HidePending())
            window->KeepUntilHidden();
        else
            window->HideWindow();
    }
    EndModalLoops(form);
}

void QtFormHost::Unloaded(Form& form) {
    auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    QPointer<FormWindow> window = found->second;
    windows_.erase(found);
    if (window != nullptr) {
        window->Detach();
        window->HideWindow();
        // A handler of this window may still be running (the close box, a timer tick): delete it later.
        window->deleteLater();
    }
    EndModalLoops(form);
}

void QtFormHost::AllUnloaded() {
    QCoreApplication::quit();
}

FormWindow* QtFormHost::WindowOf(const Form& form) const {
    auto found = windows_.find(&form);
    return found != windows_.end() ? found->second.data() : nullptr;
}

void QtFormHost::RunModal(Form& form) {
    if (WindowOf(form) == nullptr || !form.Visible()) return;
    QEventLoop loop;
    modalLoops_.emplace_back(&form, &loop);
    loop.exec();
    modalLoops_.erase(
        std::find(modalLoops_.begin(), modalLoops_.end(), std::pair<const Form*, QEventLoop*>(&form, &loop)));
    // The window hidden to end the showing goes when events are next handled, unless the code that
    // follows shows it again first.
    QPointer<FormWindow> window = WindowOf(form);
    if (window == nullptr || !window->HidePending()) return;
    QTimer::singleShot(0, window, [window] {
        if (window->HidePending()) window->HideWindow();
    });
}

bool QtFormHost::RunsModal(const Form& form) const {
    return std::any_of(modalLoops_.begin(), modalLoops_.end(),
                       [&](const auto& running) { return running.first == &form; });
}

void QtFormHost::EndModalLoops(const Form& form) {
    for (const auto& [modalForm, loop] : modalLoops_)
        if (modalForm == &form) loop->quit();
}

}  // namespace forms::qtview
