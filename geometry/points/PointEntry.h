#pragma once
// What the windows that take typed points share: their two input checks and the layout of their point
// rows.

#include <initializer_list>
#include <span>
#include <string>

#include "forms/Control.h"

// The checks of a point-entry window, in their order, each with the window's own message: every box
// filled, then every box a plain number (digits, one point, a leading minus). Shows the message of
// the first check that fails and returns false.
bool PointBoxesAccepted(std::initializer_list<const forms::TextBox*> boxes, const std::string& fillAllMessage,
                        const std::string& invalidDataMessage);

// Rows of points side by side, "X1 [box]  Y1 [box]", one row at each of the tops; the X boxes are
// 1215 twips wide, the Y boxes yBoxWidth.
struct PointRows {
    std::span<forms::Label* const> xLabels;
    std::span<forms::TextBox* const> xBoxes;
    std::span<forms::Label* const> yLabels;
    std::span<forms::TextBox* const> yBoxes;
};
void LayOutPointRows(const PointRows& rows, std::span<const int> rowTops, int yBoxWidth);
