#pragma once
// What the thread and hole calculations hand back to their windows: the answer text, or the message
// that refuses the entries. The shared messages have internal linkage: other calculator folders may
// keep texts of the same names.

#include <string>

struct ShopAnswer {
    std::string text;
    std::string refusal;  // empty when text holds the answer
    bool Refused() const { return !refusal.empty(); }
    static ShopAnswer Refuse(const std::string& message) { return {"", message}; }
};

const std::string kChooseFromList = "Error, Please choose an entry from the list.";
const std::string kNoSolution = "Error, No solution for the values entered.";
