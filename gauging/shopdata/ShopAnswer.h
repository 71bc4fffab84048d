#pragma once
// How the shop-data windows write a worked-out answer: an answer that overflowed the range of a double
// is no answer, so the window says so and leaves its answer box empty.

#include <optional>
#include <string>

#include "common/Messages.h"
#include "forms/Control.h"

// Writes the answer into the box; with none, empties the box and shows the no-solution message.
void WriteAnswer(forms::TextBox& box, const std::optional<std::string>& answer);
