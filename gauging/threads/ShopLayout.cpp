#include "gauging/threads/ShopLayout.h"

namespace {

constexpr int kMargin = 240;
constexpr int kCaptionWidth = 1560;
constexpr int kGap = 120;

}  // namespace

void PlaceEntryRows(std::initializer_list<EntryRow> rows, int entryWidth) {
    int top = 300;
    for (const EntryRow& row : rows) {
        const bool list = row.entry.Kind() == forms::ControlKind::ComboBox;
        row.caption.SetCaption(row.text);
        row.caption.SetAlignment(forms::Alignment::Right);
        row.caption.Move(kMargin, top + 30, kCaptionWidth, 255);
        row.entry.Move(kMargin + kCaptionWidth + kGap, top, entryWidth, list ? 315 : 285);
        top += 420;
    }
}

void PlaceButtonRow(std::initializer_list<ButtonPlace> buttons, int top, int width) {
    const int count = static_cast<int>(buttons.size());
    const int buttonWidth = (width - (count - 1) * kGap) / count;
    int left = kMargin;
    for (const ButtonPlace& place : buttons) {
        place.button.SetCaption(place.caption);
        place.button.Move(left, top, buttonWidth, 375);
        left += buttonWidth + kGap;
    }
}
