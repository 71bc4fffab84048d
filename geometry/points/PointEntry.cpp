/*
 * Shared helpers for point-entry windows: a two-stage check that reports its first failure through
 * ShowProgramMessage, and a layout that places X and Y rows at given tops.
 */
#include "geometry/points/PointEntry.h"

#include <algorithm>

#include "common/Messages.h"

bool PointBoxesAccepted(std::initializer_list<const forms::TextBox*> boxes, const std::string& fillAllMessage,
                        const std::string& invalidDataMessage) {
    // Emptiness is checked over all boxes before any numeric check, so one blank box wins over
    // invalid text elsewhere.
    if (std::ranges::any_of(boxes, [](const forms::TextBox* box) { return box->Text().empty(); })) {
        ShowProgramMessage(fillAllMessage);
        return false;
    }
    if (!std::ranges::all_of(boxes,
                             [](const forms::TextBox* box) { return IsNumericInput(box->Text()) == 1; })) {
        ShowProgramMessage(invalidDataMessage);
        return false;
    }
    return true;
}

void LayOutPointRows(const PointRows& rows, std::span<const int> rowTops, int yBoxWidth) {
    // rowTops sets the row count, so each span in rows must hold at least that many entries.
    for (std::size_t row = 0; row < rowTops.size(); ++row) {
        const std::string number = std::to_string(row + 1);
        const int top = rowTops[row];
        rows.xLabels[row]->SetCaption("X" + number);
        rows.xLabels[row]->Move(360, top + 30, 375, 255);
        rows.xBoxes[row]->Move(780, top, 1215, 285);
        rows.yLabels[row]->SetCaption("Y" + number);
        rows.yLabels[row]->Move(2130, top + 30, 375, 255);
        rows.yBoxes[row]->Move(2550, top, yBoxWidth, 285);
    }
}
