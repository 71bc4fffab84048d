#include "forms/qt/QtFormHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

namespace forms::qtview {

void QtFormHost::Loaded(Form& form) {
    windows_[&form] = new FormWindow(form);
}

void QtFormHost::Shown(Form& form) {
    // A handler may show its own window after it was unloaded; that must not bring a window back.
    if (!IsLoaded(&form)) return;
    FormWindow* window = WindowOf(form);
    if (window == nullptr) return;
    // The user acted in the window whose event shows this one: that window opened it. A window that
    // shows itself again keeps its opener.
    if (const Form* opener = FormOfRunningEvent(); opener != nullptr && opener != &form)
        window->SetOpener(WindowOf(*opener));
    window->ShowWindow();
}

void QtFormHost::Hidden(Form& form) {
    if (FormWindow* window = WindowOf(form)) window->HideWindow();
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
    QPointer<FormWindow> window = WindowOf(form);
    if (window == nullptr || !form.Visible()) return;
    // Modality takes effect when a window is shown, so show it again as modal.
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    window->ShowWindow();
    QEventLoop loop;
    modalLoops_.emplace_back(&form, &loop);
    loop.exec();
    modalLoops_.erase(
        std::find(modalLoops_.begin(), modalLoops_.end(), std::pair<const Form*, QEventLoop*>(&form, &loop)));
    if (window != nullptr) {
        const bool visible = window->isVisible();
        window->hide();
        window->setWindowModality(Qt::NonModal);
        if (visible) window->show();
    }
}

void QtFormHost::EndModalLoops(const Form& form) {
    for (const auto& [modalForm, loop] : modalLoops_)
        if (modalForm == &form) loop->quit();
}

}  // namespace forms::qtview
