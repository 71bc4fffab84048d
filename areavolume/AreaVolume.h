#pragma once
// Calculating one shape of the area and volume calculator from the texts of its five input boxes:
// the shape's input rule, its formulas, and the answer lines or the one message it ends with.

#include <array>
#include <string>

#include "areavolume/ShapeCatalogue.h"
#include "common/ShopAnswer.h"

using BoxTexts = std::array<std::string, kInputBoxes>;

struct ShapeOutcome {
    // The answer lines (the empty text for a Hexagon with no size), or the message, which empties the
    // answer box first or leaves it as it was.
    ShopAnswer answer;
    // The Polygon warns that all three values must be right before it shows its answer or message.
    bool polygonNoticeFirst = false;
};

// The shape is the selected index of the shape list; it must pass IsShape.
ShapeOutcome CalculateShape(int shape, const BoxTexts& texts);
