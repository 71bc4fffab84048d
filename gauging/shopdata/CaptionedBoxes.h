#pragma once
// The shop-data windows' rows of entry boxes, each with its caption right-aligned to its left.

#include <initializer_list>

#include "forms/Control.h"

struct CaptionedBox {
    forms::Label& caption;
    forms::TextBox& box;
    const char* text;
};

// Rows 420 twips apart from top: the caption from the window's left margin, the box after it.
void PlaceCaptionedBoxes(std::initializer_list<CaptionedBox> rows, int top, int captionWidth, int boxWidth);
