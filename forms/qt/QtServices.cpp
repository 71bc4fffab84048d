#include "forms/qt/QtServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTime>

#include "forms/Runtime.h"
#include "forms/qt/QtConvert.h"
#include "forms/qt/QtFormHost.h"

namespace forms::qtview {
namespace {

// The installed data folder, seen from the installed program's folder, as the build's install folders
// place the two.
const QString kInstalledDataFolder = QStringLiteral(FENROW_DATA_FROM_PROGRAM);

// Searched for each name in turn, so an earlier name in any of these folders wins over a later
// name in the first folder.
const QStringList kSystemProgramFolders = {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin"),
                                           QStringLiteral("/bin")};
// Tried in this order; the first one found replaces calc.exe.
const QStringList kCalculators = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                  QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
                                  QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
const QStringList kSystemInformationTools = {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
                                             QStringLiteral("gnome-system-monitor")};

// A box that refuses Escape and its close box while it waits for Yes or No.
class AnswerBox : public QMessageBox {
  public:
    // With mustAnswer false the box behaves as a plain QMessageBox.
    AnswerBox(bool mustAnswer, QWidget* owner) : QMessageBox(owner), mustAnswer_(mustAnswer) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Accepting Escape here keeps QMessageBox's own Escape handling from closing an unanswered
        // box.
        if (mustAnswer_ && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // Ignoring the close event keeps the box open when the title bar or window manager tries
        // to close it.
        if (mustAnswer_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    bool mustAnswer_;
};

// For example "App", "Main", "Size" give the key "App/Main/Size".
QString SettingKey(const std::string& application, const std::string& section, const std::string& key) {
    return ToQt(application) + QLatin1Char('/') + ToQt(section) + QLatin1Char('/') + ToQt(key);
}

}  // namespace

QtMessageBoxes::QtMessageBoxes(QtFormHost& host) : host_(host) {}

// Only flags equal to kYesNoExclamation give Yes/No; any other value gives an OK box.
int QtMessageBoxes::Show(const std::string& prompt, int flags, const std::string& title) {
    const bool yesNo = flags == kYesNoExclamation;
    // A QPointer goes null if the owner is deleted while the box's own loop runs, so the check
    // after exec stays valid.
    const QPointer<QWidget> owner = Owner();
    AnswerBox box(yesNo, owner);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(ToQt(title));
    // Plain text shows the prompt's characters as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQtLines(prompt));
    box.setWindowModality(Qt::ApplicationModal);
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // CustomizeWindowHint with only the title hint leaves no close button in the title bar.
        box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        // Escape and closing the box both count as OK.
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    // The window system would hand the keyboard to whichever window it likes, often the home window.
    if (owner != nullptr && owner->isVisible()) owner->activateWindow();
    if (!yesNo) return kAnswerOk;
    // Any close other than the Yes button, including no button clicked, answers No.
    return box.clickedButton() == box.button(QMessageBox::Yes) ? kAnswerYes : kAnswerNo;
}

// The window whose event raised the box; for a box no window's event raised, the active window.
QWidget* QtMessageBoxes::Owner() const {
    // A hidden window is passed over, so the box never sits over a window the user cannot see.
    if (const Form* form = FormOfRunningEvent())
        if (FormWindow* window = host_.WindowOf(*form); window != nullptr && window->isVisible())
            return window;
    // May be nullptr, which gives a box with no owner.
    return QApplication::activeWindow();
}

QtEventLoop::QtEventLoop(QtFormHost& host) : host_(host) {
    // MonotonicSeconds counts from here: 1500000000 ns elapsed gives 1.5.
    clock_.start();
}

void QtEventLoop::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

double QtEventLoop::MonotonicSeconds() {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

double QtEventLoop::SecondsSinceMidnight() {
    // For example 13:00:00.250 is 46800250 ms, giving 46800.25.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtEventLoop::RunModal(Form& form) {
    host_.RunModal(form);
}

IniSettingsStore::IniSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("fenrow"),
                QStringLiteral("fenrow")) {}

IniSettingsStore::IniSettingsStore(const QString& filePath) : settings_(filePath, QSettings::IniFormat) {}

std::optional<std::string> IniSettingsStore::Read(const std::string& application, const std::string& section,
                                                  const std::string& key) {
    const QString path = SettingKey(application, section, key);
    // contains tells a missing key (nullopt) apart from a stored empty value.
    if (!settings_.contains(path)) return std::nullopt;
    return FromQt(settings_.value(path).toString());
}

bool IniSettingsStore::Write(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& value) {
    settings_.setValue(SettingKey(application, section, key), ToQt(value));
    // Syncing at once makes status report the outcome of this write.
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

bool DesktopPlatform::RunProgram(const std::string& program) {
    QString path = ToQt(program);
    // The Windows calculator stands for the desktop's own calculator.
    if (path.compare(QLatin1String("calc.exe"), Qt::CaseInsensitive) == 0)
        path = FirstInstalledProgram(kCalculators);
    if (path.isEmpty()) return false;
    // The program runs on its own and is not waited for; false when it cannot start.
    return QProcess::startDetached(path, {});
}

bool DesktopPlatform::FileExists(const std::string& path) {
    // false for folders as well as for missing paths.
    return QFileInfo(ToQt(path)).isFile();
}

std::string DesktopPlatform::ProgramFolder() {
    return FromQt(QCoreApplication::applicationDirPath());
}

PictureLoad DesktopPlatform::LoadPictureFile(const std::string& path) {
    const QString file = LocateProgramFile(ToQt(path));
    // A file that exists but cannot be decoded is Failed; the decoded image itself is discarded.
    if (!QFileInfo::exists(file)) return PictureLoad::MissingFile;
    QImageReader reader(file);
    return reader.read().isNull() ? PictureLoad::Failed : PictureLoad::Loaded;
}

QString LocateProgramFile(const QString& path, const QString& programFolder) {
    const QFileInfo file(path);
    // Only a missing file whose folder is the program folder is looked for elsewhere, under
    // programFolder + data folder + its file name, with cleanPath folding any "..".
    if (file.exists() || file.absoluteDir() != QDir(programFolder)) return path;
    const QString installed = QDir::cleanPath(programFolder + QLatin1Char('/') + kInstalledDataFolder +
                                              QLatin1Char('/') + file.fileName());
    return QFileInfo::exists(installed) ? installed : path;
}

QString LocateProgramFile(const QString& path) {
    return LocateProgramFile(path, QCoreApplication::applicationDirPath());
}

QString FirstInstalledProgram(const QStringList& names) {
    for (const QString& name : names) {
        for (const QString& folder : kSystemProgramFolders) {
            const QFileInfo candidate(folder + QLatin1Char('/') + name);
            // The first executable regular file found ends the search.
            if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
        }
    }
    return QString();
}

void FillRegistry(Registry& registry) {
    const QString tool = FirstInstalledProgram(kSystemInformationTools);
    // With no tool installed the registry gets no entry.
    if (tool.isEmpty()) return;
    registry.SetValue(kLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", FromQt(tool));
}

}  // namespace forms::qtview
