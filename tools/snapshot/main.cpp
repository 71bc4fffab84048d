// snapshot [--out DIR] [--script FILE] [NAME...]
// Draws windows on the current Qt platform (offscreen unless QT_QPA_PLATFORM says otherwise) and saves
// each window that is shown as DIR/<window name>.png (DIR defaults to the current folder):
// - with --script, the formscript FILE is played first (its output goes to standard output) and every
//   window shown when it ends is saved as it looks then;
// - then each named window class is shown afresh and saved. Message boxes of these windows are printed
//   instead of shown and answered OK or Yes; settings live in memory and no program is started.
// The saved files are listed on standard error.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "forms/Runtime.h"
#include "forms/Text1252.h"
#include "forms/qt/QtView.h"
#include "tools/formscript/Interpreter.h"

namespace {

// Saves the picture of every shown window as it unloads, at the latest when a run ends.
class SnapshotHost : public forms::qtview::QtFormHost {
  public:
    explicit SnapshotHost(QString folder) : folder_(std::move(folder)) {}
    int Failures() const { return failures_; }

    void Unloaded(forms::Form& form) override {
        forms::qtview::FormWindow* window = WindowOf(form);
        if (window != nullptr && window->isVisible()) Save(*window, form.Name());
        QtFormHost::Unloaded(form);
    }

  private:
    void Save(QWidget& window, const std::string& name) {
        const QString file = QDir(folder_).filePath(QString::fromStdString(name) + QStringLiteral(".png"));
        if (window.grab().save(file)) {
            std::fprintf(stderr, "%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(file));
            ++failures_;
        }
    }

    QString folder_;
    int failures_ = 0;
};

class PrintedMessageBoxes : public forms::MessageBoxService {
  public:
    int Show(const std::string& prompt, int flags, const std::string& title) override {
        const int answer = flags == forms::kYesNoExclamation ? forms::kAnswerYes : forms::kAnswerOk;
        std::fprintf(stderr, "box %d \"%s\": %s -> %d\n", flags, forms::Utf8FromCp1252(title).c_str(),
                     forms::Utf8FromCp1252(prompt).c_str(), answer);
        return answer;
    }
};

// Lets the windows lay themselves out and paint.
void Settle() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

int Usage() {
    std::fprintf(stderr, "usage: snapshot [--out DIR] [--script FILE] [NAME...]\n");
    return 2;
}

int PlayScript(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "snapshot: cannot read %s\n", qPrintable(path));
        return 2;
    }
    return formscript::RunScript(file, std::cout);
}

int ShowNamed(const std::vector<std::string>& names) {
    PrintedMessageBoxes boxes;
    forms::InstallMessageBoxes(&boxes);
    int status = 0;
    for (const std::string& name : names) {
        if (forms::ShowFormByName(name)) continue;
        std::fprintf(stderr, "snapshot: no window class %s\n", name.c_str());
        status = 1;
    }
    Settle();
    forms::ResetForms();
    forms::InstallMessageBoxes(nullptr);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QString out = QStringLiteral(".");
    QString script;
    std::vector<std::string> names;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == QLatin1String("--out") && hasValue)
            out = arguments[++i];
        else if (arguments[i] == QLatin1String("--script") && hasValue)
            script = arguments[++i];
        else if (arguments[i].startsWith(QLatin1String("-")))
            return Usage();
        else
            names.push_back(arguments[i].toStdString());
    }
    if (names.empty() && script.isEmpty()) return Usage();
    QDir().mkpath(out);

    SnapshotHost host(out);
    int status = 0;
    if (!script.isEmpty()) {
        forms::qtview::QtView view(host);
        status = PlayScript(script);
    }
    if (status == 0 && !names.empty()) {
        forms::qtview::QtView view(host);
        status = ShowNamed(names);
    }
    return status != 0 ? status : (host.Failures() > 0 ? 1 : 0);
}
