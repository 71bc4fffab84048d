/*
 * Places right-aligned captions and their boxes in the shared layout: each caption sits 30 twips
 * below its row's top, and its box kBoxOffset right of the column.
 */
#include "quickcode/ProgramWindowLayout.h"

void PlaceCaption(forms::Label& caption, const std::string& text, int column, int top) {
    caption.SetCaption(text);
    caption.SetAlignment(forms::Alignment::Right);
    caption.Move(column, top + 30, kBoxOffset - 120, 255);
}

void PlaceCaptionedBoxes(std::initializer_list<ColumnRow> rows) {
    for (const ColumnRow& row : rows) {
        PlaceCaption(row.caption, row.text, row.column, RowTop(row.row));
        row.box.Move(row.column + kBoxOffset, RowTop(row.row), 1260, 285);
    }
}
