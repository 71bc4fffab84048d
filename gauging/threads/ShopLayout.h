#pragma once
// The layout the thread and hole calculators share: rows of a right-aligned caption left of its entry,
// and a row of equal buttons, in twips.

#include <initializer_list>

#include "forms/Control.h"

struct EntryRow {
    forms::Label& caption;
    forms::Control& entry;
    const char* text;
};
// Rows 420 twips apart from the top of the window; captions 1560 wide, entries to the right.
void PlaceEntryRows(std::initializer_list<EntryRow> rows, int entryWidth = 2160);

struct ButtonPlace {
    forms::CommandButton& button;
    const char* caption;
};
// Equal buttons side by side, from the left margin across the given width.
void PlaceButtonRow(std::initializer_list<ButtonPlace> buttons, int top, int width);
