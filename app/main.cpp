// The program: the desktop's windows and services, then the home window.

#include <QApplication>
#include <QIcon>

#include "forms/Runtime.h"
#include "forms/qt/QtView.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("fenrow"));
    QApplication::setApplicationName(QStringLiteral("fenrow"));
    QApplication::setDesktopFileName(QStringLiteral("org.fenrow.Fenrow"));
    // Windows without an icon of their own show the program's.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.fenrow.Fenrow"),
                                                 QIcon(QStringLiteral(":/pictures/fenrow.svg"))));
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
