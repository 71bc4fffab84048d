#pragma once
// What the thread and hole calculations hand back to their windows: the answer text, or the message
// that refuses the entries.

#include <string>

#include "forms/Control.h"

struct ShopAnswer {
    std::string text;
    std::string refusal;            // empty when text holds the answer
    bool emptiesAnswerBox = false;  // the entries have no answer at all: no earlier one may stay beside them
    bool Refused() const { return !refusal.empty(); }
    // A window's own check refuses the entries; the answer box keeps what it held.
    static ShopAnswer Refuse(const std::string& message) { return {"", message, false}; }
    // The entries have no answer (no solution, no list entry chosen); the answer box is emptied.
    static ShopAnswer NoAnswer(const std::string& message) { return {"", message, true}; }
};

// The refusal of a pitch of zero, word for word the same in the three-wire and the tap drill windows.
inline const std::string kPitchAboveZero = "Error, Pitch value must be greater than zero.";

// Shows the refusal of a thread or hole window, emptying its answer box first when the entries have no
// answer at all.
void ShowRefusal(forms::TextBox& answerBox, const ShopAnswer& answer);
