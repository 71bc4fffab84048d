/*
 * Routes an answer to its box or, when there is none, to RefuseNoSolution.
 */
#include "gauging/shopdata/ShopAnswer.h"

#include "common/Messages.h"

void WriteAnswer(forms::TextBox& box, const std::optional<std::string>& answer) {
    if (answer) return box.SetText(*answer);
    RefuseNoSolution(box);
}
