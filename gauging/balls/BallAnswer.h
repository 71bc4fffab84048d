#pragma once
// What a ball calculation hands its window: the messages to show one after another, then the text for
// the answer box (empty when a message refused the values, such as the no-solution message where they
// reach a division by zero or the square root of a negative number).

#include <string>
#include <vector>

#include "common/Messages.h"

struct BallAnswer {
    std::vector<std::string> messages;
    std::string text;
};

inline BallAnswer NoSolution() {
    return {{kNoSolutionMessage}, ""};
}
