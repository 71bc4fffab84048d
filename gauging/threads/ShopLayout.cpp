/*
 * Lays out a row of equal-width buttons from a fixed left margin, with a fixed gap between
 * neighbours and a fixed height.
 */
#include "gauging/threads/ShopLayout.h"

namespace {

constexpr int kMargin = 240;
constexpr int kGap = 120;

}  // namespace

void PlaceButtonRow(std::initializer_list<ButtonPlace> buttons, int top, int width) {
    const int count = static_cast<int>(buttons.size());
    // Three buttons across 3840 give (3840 - 2 * 120) / 3 = 1200 each.
    const int buttonWidth = (width - (count - 1) * kGap) / count;
    int left = kMargin;
    for (const ButtonPlace& place : buttons) {
        place.button.SetCaption(place.caption);
        place.button.Move(left, top, buttonWidth, 375);
        left += buttonWidth + kGap;
    }
}
