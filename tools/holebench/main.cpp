// holebench
// Times a bolt circle of 1000, 8000 and 32767 holes from the click on "Calculate" to the whole list in
// the answer box: once on the forms model alone (headless) and once in the Qt window, on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise; there the time runs until the answer box has been
// painted. Each time is the median of five runs, in milliseconds. Exits with 1 when a list comes out
// with the wrong number of lines, so a refused pattern is never timed as a fast one.

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "common/NumberText.h"
#include "forms/Headless.h"
#include "forms/qt/QtView.h"
#include "quickcode/frmBoltCircle.h"

namespace {

constexpr int kRuns = 5;

frmBoltCircle& BoltCircleOf(int holes) {
    auto& f = forms::TheForm<frmBoltCircle>();
    f.Text1.UserType("6");
    f.Text2.UserType(std::to_string(holes));
    f.Text3.UserType("1");
    f.Text4.UserType("2");
    f.Text5.UserType("15");
    return f;
}

bool HasLines(const std::string& list, int holes) {
    return std::count(list.begin(), list.end(), '\n') == holes && list.ends_with(kNewLine);
}

// The median of kRuns timings of `run`, in milliseconds; negative when a run failed.
double MedianMilliseconds(const std::function<bool()>& run) {
    std::array<double, kRuns> times{};
    for (double& time : times) {
        QElapsedTimer timer;
        timer.start();
        if (!run()) return -1;
        time = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[kRuns / 2];
}

double Headless(int holes) {
    forms::HeadlessServices services;
    auto& f = BoltCircleOf(holes);
    return MedianMilliseconds([&] {
        f.Command1.UserClick();
        return HasLines(f.Text7.Text(), holes);
    });
}

double InQtWindow(int holes) {
    forms::qtview::QtView view;
    auto& f = BoltCircleOf(holes);
    forms::ShowForm(f);
    QApplication::processEvents();
    forms::qtview::FormWindow* window = view.Host().WindowOf(f);
    auto* calculate = qobject_cast<QPushButton*>(window->WidgetOf(f.Command1));
    auto* answer = qobject_cast<QPlainTextEdit*>(window->WidgetOf(f.Text7));
    const double median = MedianMilliseconds([&] {
        calculate->click();
        answer->viewport()->repaint();
        QApplication::processEvents();
        return answer->blockCount() == holes + 1 && HasLines(f.Text7.Text(), holes);
    });
    forms::ResetForms();
    return median;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    std::printf("%8s %14s %14s\n", "holes", "headless ms", "Qt window ms");
    int status = 0;
    for (int holes : {1000, 8000, 32767}) {
        const double headless = Headless(holes);
        const double qt = InQtWindow(holes);
        std::printf("%8d %14.1f %14.1f\n", holes, headless, qt);
        if (headless < 0 || qt < 0) status = 1;
    }
    if (status != 0) std::fprintf(stderr, "holebench: a list came out with the wrong number of lines\n");
    return status;
}
