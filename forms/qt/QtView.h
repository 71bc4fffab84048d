#pragma once
// Installs the desktop's window host, message boxes and event loop for the life of the object (a
// QApplication must exist), and makes the controls' font the font of everything Qt draws for the program
// (message boxes too), so the whole program reads in one font. DesktopServices adds the user's settings file,
// program starts and the registry; the program installs both, tests and development tools only the view.

#include <QFont>
#include <memory>

#include "forms/qt/QtFormHost.h"
#include "forms/qt/QtServices.h"

namespace forms::qtview {

class QtView {
  public:
    QtView();
    // With a window host of the caller's, which outlives the view.
    explicit QtView(QtFormHost& host);
    ~QtView();
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;
    QtFormHost& Host() { return host_; }

  private:
    void Install();

    std::unique_ptr<QtFormHost> ownHost_;
    QtFormHost& host_;
    QtMessageBoxes boxes_{host_};
    QtEventLoop loop_{host_};
    QFont desktopFont_;
};

class DesktopServices {
  public:
    DesktopServices();
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

  private:
    IniSettingsStore settings_;
    DesktopPlatform platform_;
};

}  // namespace forms::qtview
