// snapshot [--out DIR] NAME...
// Shows each named window (a registered window class) on the current Qt platform, offscreen unless
// QT_QPA_PLATFORM says otherwise, and saves every visible window as DIR/<window name>.png (DIR defaults
// to the current folder). Message boxes are printed instead of shown and answered OK or Yes. Settings
// live in memory, and no program is started.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/Runtime.h"
#include "forms/Text1252.h"
#include "forms/qt/QtView.h"

namespace {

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
    std::fprintf(stderr, "usage: snapshot [--out DIR] NAME...\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QString out = QStringLiteral(".");
    std::vector<std::string> names;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--out") && i + 1 < arguments.size())
            out = arguments[++i];
        else if (arguments[i].startsWith(QLatin1String("-")))
            return Usage();
        else
            names.push_back(arguments[i].toStdString());
    }
    if (names.empty()) return Usage();
    QDir().mkpath(out);

    forms::qtview::QtView view;
    PrintedMessageBoxes boxes;
    forms::InstallMessageBoxes(&boxes);

    for (const std::string& name : names) {
        if (!forms::ShowFormByName(name)) {
            std::fprintf(stderr, "snapshot: no window class %s\n", name.c_str());
            return 1;
        }
    }
    Settle();
    int saved = 0;
    for (forms::Form* form : forms::LoadedForms()) {
        forms::qtview::FormWindow* window = view.Host().WindowOf(*form);
        if (window == nullptr || !window->isVisible()) continue;
        const QString file =
            QDir(out).filePath(QString::fromStdString(form->Name()) + QStringLiteral(".png"));
        if (!window->grab().save(file)) {
            std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
        ++saved;
    }
    forms::InstallMessageBoxes(nullptr);
    return saved > 0 ? 0 : 1;
}
