#pragma once
// The program's message boxes and the checks of typed input.

#include <cstdint>
#include <string>

#include "forms/Control.h"

// Stands in an answer box while a calculation that passed its first checks runs.
inline const std::string kCalculatingText = "Calculating...";
// The refusals every calculator shares, written once so that each window shows the same words.
inline const std::string kNoSolutionMessage = "Error, No solution for the values entered.";
inline const std::string kChooseEntryMessage = "Error, Please choose an entry from the list.";
// The input checks that calculators of several groups share, word for word.
inline const std::string kValuesAboveZeroMessage = "Error, Values must be greater than zero.";
// The same words without the closing stop, as the feed and the right-triangle checks show them.
inline const std::string kValuesAboveZeroNoStopMessage = "Error, Values must be greater than zero";
// "Invalid input" in the three ways the windows write it: lower-case "input", title case "Input", and
// bare, with neither "Error, " nor a stop.
inline const std::string kInvalidInputMessage = "Error, Invalid input.";
inline const std::string kInvalidInputTitledMessage = "Error, Invalid Input.";
inline const std::string kInvalidInputBareMessage = "Invalid Input";
inline const std::string kInvalidFieldFourMessage = "Error, Invalid input in data field #4";
inline const std::string kFillTwoFieldsMessage = "You must fill two data fields.";
inline const std::string kFillBothAboveZeroMessage =
    "Error, Please fill both data fields with values greater than zero.";
inline const std::string kFillThreeAboveZeroMessage =
    "Error, Please fill three data fields with values greater than zero.";
inline const std::string kFillAllFourFieldsMessage = "Error, Please fill all four data fields.";
inline const std::string kFillAllFieldsMessage = "Error, Please fill all data fields.";
// How an angle in degrees, minutes and seconds is typed, as the hints and messages of the windows that
// take dd.mmss give it.
inline const std::string kDmsExample = "22\xB0 3' 22\" as 22.0322";
inline const std::string kEnterDmsHint = "enter " + kDmsExample;
inline const std::string kLeadingZeroNote =
    " (always use a leading zero for minutes or seconds less than 10)";
inline const std::string kDmsEntryMessage =
    "If entering the angle in Degrees Minutes Seconds " + kEnterDmsHint + kLeadingZeroNote;

// The one way messages reach the user: "Program Message", OK button, exclamation icon.
void ShowProgramMessage(const std::string& text);
// A modal box; flags 48 (OK) or 52 (Yes/No), both with the exclamation icon. Returns 1 OK, 6 Yes, 7 No.
int ShowMessageBox(const std::string& prompt, int flags, const std::string& title);
// Refuses the values: the answer box is emptied first, so no earlier answer stands beside inputs that
// have none, then the message is shown.
void RefuseAnswer(forms::TextBox& answer, const std::string& message);
// The same with the no-solution message.
void RefuseNoSolution(forms::TextBox& answer);

// 1 when the text holds only digits, at most one "." and at most one "-" in first place; else 0.
// The empty text passes.
std::int16_t IsNumericInput(const std::string& text);
// 1 when the text's first character is a digit 0 to 9; else 0.
std::int16_t IsDigitChar(const std::string& text);
// How many of the five texts read as a number other than zero.
std::int16_t CountNonZero(const std::string& t1, const std::string& t2, const std::string& t3,
                          const std::string& t4, const std::string& t5);
