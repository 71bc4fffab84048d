#pragma once
// What the thread and hole calculations hand back to their windows: the answer text, or the message
// that refuses the entries.

#include <string>

#include "forms/Control.h"

struct ShopAnswer {
    std::string text;
    std::string refusal;  // empty when text holds the answer
    bool Refused() const { return !refusal.empty(); }
    static ShopAnswer Refuse(const std::string& message) { return {"", message}; }
};

// Shows a message of a thread or hole window. The shared refusals (no solution, no list entry chosen)
// say the entries have no answer, so the answer box is emptied with them; after the window's own
// checks it keeps what it held.
void ShowShopMessage(forms::TextBox& answerBox, const std::string& message);
