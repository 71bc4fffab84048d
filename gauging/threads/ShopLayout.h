#pragma once
// The thread and hole calculators' row of equal buttons, in twips.

#include <initializer_list>

#include "forms/Control.h"

struct ButtonPlace {
    forms::CommandButton& button;
    const char* caption;
};
// Equal buttons side by side, from the left margin across the given width.
void PlaceButtonRow(std::initializer_list<ButtonPlace> buttons, int top, int width);
