/*
 * Fills an answer box in a fixed order. First comes the waiting text, then one run of pending
 * events with `listing` true. If the window is still loaded, buildList's text follows, or an empty
 * box and kNoSolution.
 */
#include "quickcode/HoleListAnswer.h"

#include "common/Messages.h"
#include "common/WindowOps.h"

namespace {
const std::string kNoSolution = "Error, No solution for the values entered.";
}

void WriteHoleList(forms::Form& window, forms::TextBox& answer, bool& listing, const std::string& waiting,
                   const std::function<std::optional<std::string>()>& buildList) {
    answer.SetText(waiting);
    listing = true;
    ProcessPendingEvents();
    listing = false;
    if (!forms::IsLoaded(&window)) return;

    const std::optional<std::string> list = buildList();
    if (!list) {
        answer.SetText("");
        return ShowProgramMessage(kNoSolution);
    }
    answer.SetText(*list);
}
