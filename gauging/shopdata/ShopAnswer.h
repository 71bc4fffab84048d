#pragma once
// How the shop-data windows write a worked-out answer: an answer that overflowed the range of a double
// is no answer, so the window says so and leaves its answer box empty.

#include <optional>
#include <string>

#include "forms/Control.h"

const std::string kNoSolution = "Error, No solution for the values entered.";
// Stands in the answer box while a calculation that passed its checks runs.
const std::string kCalculating = "Calculating...";

// Writes the answer into the box; with none, shows the no-solution message and empties the box.
void WriteAnswer(forms::TextBox& box, const std::optional<std::string>& answer);
