/*
 * QtView installs the window host, message boxes and event loop and sets the controls' font until
 * it is destroyed; DesktopServices installs settings and platform services and fills the registry,
 * undoing both on destruction.
 */
#include "forms/qt/QtView.h"

#include <QApplication>

#include "forms/qt/QtConvert.h"

namespace forms::qtview {

// ownHost_ is declared before host_, so it exists when host_ binds to it.
QtView::QtView() : ownHost_(std::make_unique<QtFormHost>()), host_(*ownHost_) {
    Install();
}

QtView::QtView(QtFormHost& host) : host_(host) {
    Install();
}

void QtView::Install() {
    // Kept so the destructor can restore it.
    desktopFont_ = QApplication::font();
    QApplication::setFont(ToQFont(Font{}));
    SetFormHost(&host_);
    InstallMessageBoxes(&boxes_);
    InstallEventLoop(&loop_);
}

QtView::~QtView() {
    // Windows go before the host that owns them.
    ResetForms();
    // Uninstalled in the reverse order of Install.
    InstallEventLoop(nullptr);
    InstallMessageBoxes(nullptr);
    SetFormHost(nullptr);
    QApplication::setFont(desktopFont_);
}

DesktopServices::DesktopServices() {
    InstallSettings(&settings_);
    InstallPlatform(&platform_);
    FillRegistry(TheRegistry());
}

DesktopServices::~DesktopServices() {
    InstallPlatform(nullptr);
    InstallSettings(nullptr);
    TheRegistry().Clear();
}

}  // namespace forms::qtview
