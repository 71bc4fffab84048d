#pragma once
// The real platform services behind forms/Services.h: Qt message boxes, Qt's event loop and clocks,
// an INI settings file, and starting programs and reading files on a Linux desktop.

#include <QElapsedTimer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "forms/Services.h"

namespace forms::qtview {

class QtFormHost;

// Application-modal boxes with the exclamation icon. A Yes/No box is answered only by its buttons;
// closing an OK box counts as OK. A box belongs to the window whose event raised it: it opens over that
// window, and when it closes the keyboard is back there.
class QtMessageBoxes : public MessageBoxService {
  public:
    explicit QtMessageBoxes(QtFormHost& host);
    int Show(const std::string& prompt, int flags, const std::string& title) override;

  private:
    QWidget* Owner() const;
    QtFormHost& host_;
};

class QtEventLoop : public EventLoopService {
  public:
    explicit QtEventLoop(QtFormHost& host);
    void ProcessPendingEvents() override;
    double MonotonicSeconds() override;
    double SecondsSinceMidnight() override;
    void RunModal(Form& form) override;

  private:
    QtFormHost& host_;
    QElapsedTimer clock_;
};

// Settings as "application/section/key" entries of an INI file, written atomically.
class IniSettingsStore : public SettingsStore {
  public:
    // The user's own file: fenrow/fenrow.ini in the user's config folder.
    IniSettingsStore();
    explicit IniSettingsStore(const QString& filePath);
    std::optional<std::string> Read(const std::string& application, const std::string& section,
                                    const std::string& key) override;
    bool Write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;

  private:
    QSettings settings_;
};

class DesktopPlatform : public PlatformService {
  public:
    bool RunProgram(const std::string& program) override;
    bool FileExists(const std::string& path) override;
    std::string ProgramFolder() override;
    PictureLoad LoadPictureFile(const std::string& path) override;
};

// Where a file that a window reads from the program's folder is: there first (a build runs from its own
// tree so), then in the data folder the install folders give (../share/fenrow from bin/ by default), where
// an installed program's data lies. Any other path, and a file in neither place, is returned as given.
QString LocateProgramFile(const QString& path, const QString& programFolder);
QString LocateProgramFile(const QString& path);

// The full path of the first of the programs installed in a standard system folder, or the empty text.
QString FirstInstalledProgram(const QStringList& names);
// What the registry holds on this desktop: the system-information tool's path, when one is installed.
void FillRegistry(Registry& registry);

}  // namespace forms::qtview
