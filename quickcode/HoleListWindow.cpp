/*
 * Helpers shared by the hole-list windows: the waiting text, the two-step filling of the answer
 * box, and a layout that stacks rows, check boxes, buttons and the answer box and sizes the window
 * to fit.
 */
#include "quickcode/HoleListWindow.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"

std::string WaitingFor(const std::string& holes) {
    return "Please wait..." + kNewLine + "Calculating " + holes;
}

void WriteHoleList(forms::Form& window, forms::TextBox& answer, bool& listing, const std::string& waiting,
                   const std::function<std::optional<std::string>()>& buildList) {
    answer.SetText(waiting);
    listing = true;
    ProcessPendingEvents();
    listing = false;
    if (!forms::IsLoaded(&window)) return;

    const std::optional<std::string> list = buildList();
    // A list that cannot be built is handed to RefuseNoSolution along with the answer box.
    if (!list) return RefuseNoSolution(answer);
    answer.SetText(*list);
}

void LayOutHoleListWindow(forms::Form& window, std::initializer_list<forms::CaptionedRow> rows,
                          std::initializer_list<forms::CheckBox*> checks, forms::CommandButton& calculate,
                          forms::CommandButton& clearAll, forms::CommandButton& help,
                          forms::TextBox& answer) {
    constexpr int kFirstRowTop = 300, kRowStep = 420;
    forms::PlaceCaptionedRows(rows, kFirstRowTop, 1560, 2400);
    // Each row counts as kRowStep: two rows put the first check box at 300 + 2 * 420 = 1140.
    int top = kFirstRowTop + kRowStep * static_cast<int>(rows.size());
    for (forms::CheckBox* check : checks) {
        check->Move(1560, top, 2760, 285);
        top += 360;
    }

    top += 120;
    calculate.SetCaption("Calculate");
    calculate.Move(240, top, 1215, 375);
    clearAll.SetCaption("Clear All");
    clearAll.Move(1672, top, 1215, 375);
    help.SetCaption("Help");
    help.Move(3105, top, 1215, 375);

    top += 540;
    answer.SetMultiLine(true, forms::ScrollBars::Vertical);
    answer.Move(240, top, 4080, 3240);
    // The window ends 240 below the answer box. With two rows and one check box, the buttons sit
    // at 1620 and the box at 2160, so the height is 2160 + 3240 + 240 = 5640.
    window.SetClientSize(4560, top + 3240 + 240);
}
