#pragma once
// What a calculation hands its window: the answer text, or the message that refuses the entries, and how
// the window writes either into its answer box.

#include <optional>
#include <string>

#include "forms/Control.h"

struct ShopAnswer {
    std::string text;
    std::string refusal;            // empty when text holds the answer
    bool emptiesAnswerBox = false;  // the entries have no answer at all: no earlier one may stay beside them
    bool Refused() const { return !refusal.empty(); }
    static ShopAnswer Answer(const std::string& text) { return {text, "", false}; }
    // A window's own check refuses the entries; the answer box keeps what it held.
    static ShopAnswer Refuse(const std::string& message) { return {"", message, false}; }
    // The entries have no answer (no solution, no list entry chosen); the answer box is emptied.
    static ShopAnswer NoAnswer(const std::string& message) { return {"", message, true}; }
};

// Shows the refusal, emptying the answer box first when the entries have no answer at all.
void ShowRefusal(forms::TextBox& answerBox, const ShopAnswer& answer);
// Writes the answer into the box, or shows its refusal.
void ShowAnswer(forms::TextBox& answerBox, const ShopAnswer& answer);
// Writes the answer into the box; with none (the entries have no solution: a value overflowed the range of
// a double, or a tangent stood at its pole), empties the box and shows the no-solution message.
void WriteAnswer(forms::TextBox& answerBox, const std::optional<std::string>& answer);
