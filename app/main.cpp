// The program: the desktop's windows and services, then the home window.

#include <QApplication>

#include "forms/Runtime.h"
#include "forms/qt/QtView.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("fenrow"));
    QApplication::setApplicationName(QStringLiteral("fenrow"));
    QApplication::setDesktopFileName(QStringLiteral("fenrow"));
    // The program ends when its last window unloads, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    forms::qtview::QtView view;
    forms::qtview::DesktopServices services;

    forms::Form* home = forms::FormByName("frmHome");
    if (home == nullptr) return 0;
    forms::ShowForm(*home);
    // The user may have closed everything while the home window was still loading.
    if (forms::LoadedForms().empty()) return 0;
    return QApplication::exec();
}
