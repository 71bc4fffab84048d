#include "quickcode/ProgramWindowLayout.h"

void PlaceCaption(forms::Label& caption, const std::string& text, int column, int top) {
    caption.SetCaption(text);
    caption.SetAlignment(forms::Alignment::Right);
    caption.Move(column, top + 30, kBoxOffset - 120, 255);
}

void PlaceCaptionedBox(forms::Label& caption, forms::TextBox& box, const std::string& text, int column,
                       int top) {
    PlaceCaption(caption, text, column, top);
    box.Move(column + kBoxOffset, top, 1260, 285);
}
