#pragma once
// The CNC program windows share one layout: two columns of captioned boxes above the answer box, each
// caption right-aligned before its box. Positions in twips.

#include <initializer_list>
#include <string>

#include "forms/Control.h"

inline constexpr int kLeftColumn = 120;
inline constexpr int kRightColumn = 2580;
// Where a box or list of a column stands, right of its caption.
inline constexpr int kBoxOffset = 1140;

// The top of the row-th row (0 for the first).
constexpr int RowTop(int row) {
    return 240 + row * 420;
}

// A right-aligned caption in its column beside the box or list at that top.
void PlaceCaption(forms::Label& caption, const std::string& text, int column, int top);

// One captioned box: kLeftColumn or kRightColumn, and its row from the top.
struct ColumnRow {
    forms::Label& caption;
    forms::TextBox& box;
    const char* text;
    int column, row;
};
// Each caption and its box in their column and row.
void PlaceCaptionedBoxes(std::initializer_list<ColumnRow> rows);
