#pragma once
// Calculating one shape of the area and volume calculator from the texts of its five input boxes:
// the shape's input rule, its formulas, and the answer lines or the one message it ends with.

#include <array>
#include <string>

#include "areavolume/ShapeCatalogue.h"

using BoxTexts = std::array<std::string, kInputBoxes>;

// How a calculation ends, and what the answer box shows afterwards.
enum class Ending {
    Nothing,               // no shape selected: the answer box stays as it was
    MessageAnswerEmptied,  // the answer box is emptied, then the message is shown
    MessageAnswerKept,     // the message is shown, the answer box keeps its text
    Answer                 // the answer box gets the text (the empty text for a Hexagon with no size)
};

struct ShapeOutcome {
    Ending ending = Ending::Nothing;
    std::string text;  // the message or the answer
    // The Polygon warns that all three values must be right before it shows its answer or message.
    bool polygonNoticeFirst = false;
};

// The shape is the selected index of the shape list, -1 when nothing is selected.
ShapeOutcome CalculateShape(int shape, const BoxTexts& texts);
