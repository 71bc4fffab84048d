/*
 * Lays out caption-and-box rows in the order given, each caption right-aligned and its box 120
 * twips after it.
 */
#include "gauging/shopdata/CaptionedBoxes.h"

void PlaceCaptionedBoxes(std::initializer_list<CaptionedBox> rows, int top, int captionWidth, int boxWidth) {
    constexpr int kMargin = 240, kGap = 120, kRowStep = 420;
    for (const CaptionedBox& row : rows) {
        row.caption.SetCaption(row.text);
        row.caption.SetAlignment(forms::Alignment::Right);
        // The caption starts 30 twips lower, so its 255-high bottom lines up with the 285-high
        // box's bottom.
        row.caption.Move(kMargin, top + 30, captionWidth, 255);
        row.box.Move(kMargin + captionWidth + kGap, top, boxWidth, 285);
        top += kRowStep;
    }
}
