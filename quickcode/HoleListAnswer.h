#pragma once
// How the two hole-list windows fill their answer box: a waiting line first, one chance for the window
// to repaint, then the whole list in one piece.

#include <functional>
#include <optional>
#include <string>

#include "forms/Control.h"
#include "forms/Form.h"

// Both windows refuse a pattern beyond what the lists can number, before anything is written.
inline const std::string kHolePatternLimit = "Error, The hole pattern must hold from 1 to 32767 holes.";

// Writes the waiting text into the answer box, lets pending window events run once, then writes the
// list that buildList returns (a list that cannot be built empties the box and says so). `listing` is
// true while the events run, so the window can ignore a second Calculate arriving then; a window
// closed meanwhile gets nothing written.
void WriteHoleList(forms::Form& window, forms::TextBox& answer, bool& listing, const std::string& waiting,
                   const std::function<std::optional<std::string>()>& buildList);
