#pragma once
// What the two hole-list windows share: their layout, and how they fill their answer box (a waiting
// line first, one chance for the window to repaint, then the whole list in one piece).

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "forms/Control.h"
#include "forms/Form.h"

// Both windows refuse a pattern beyond what the lists can number, before anything is written.
inline const std::string kHolePatternLimit = "Error, The hole pattern must hold from 1 to 32767 holes.";

// The waiting text's start: "Please wait...", then on a new line "Calculating " and the count of holes.
std::string WaitingFor(const std::string& holes);

// Writes the waiting text into the answer box, lets pending window events run once, then writes the
// list that buildList returns (a list that cannot be built empties the box and says so). `listing` is
// true while the events run, so the window can ignore a second Calculate arriving then; a window
// closed meanwhile gets nothing written.
void WriteHoleList(forms::Form& window, forms::TextBox& answer, bool& listing, const std::string& waiting,
                   const std::function<std::optional<std::string>()>& buildList);

// Labelled input boxes from the top, the check boxes below them, the Calculate, Clear All and Help
// buttons in a row, and the answer box with its scroll bar at the bottom; sets the window's size.
void LayOutHoleListWindow(forms::Form& window, std::initializer_list<forms::CaptionedRow> rows,
                          std::initializer_list<forms::CheckBox*> checks, forms::CommandButton& calculate,
                          forms::CommandButton& clearAll, forms::CommandButton& help, forms::TextBox& answer);
