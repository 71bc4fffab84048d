#pragma once
// What a ball calculation hands its window: the messages to show one after another, then the text for
// the answer box (empty when a message refused the values).

#include <string>
#include <vector>

struct BallAnswer {
    std::vector<std::string> messages;
    std::string text;
};

// Shown when the values reach a division by zero or the square root of a negative number.
inline const std::string kBallNoSolution = "Error, No solution for the values entered.";
