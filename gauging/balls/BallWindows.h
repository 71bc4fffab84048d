#pragma once
// What the ball-gauging windows share: reading the angle box and writing a ball answer.

#include <string>

#include "common/Messages.h"
#include "forms/Control.h"
#include "gauging/balls/BallAnswer.h"

// Both two-ball checks refuse balls given the wrong way round with the same words.
inline const std::string kSmallOverLarge = "Error, Small ball larger than Large ball.";

// The angle box's value in decimal degrees; with the DMS box ticked (value 1) the text is dd.mmss.
double ReadAngleEntry(const std::string& text, int dmsValue);

// The messages through the program's message box, then the text into the answer box. An answer without
// text is a refusal: the box is emptied and its messages shown.
void ShowBallAnswer(forms::TextBox& answerBox, const BallAnswer& answer);
// The messages, then the text itself in a message box (the ball-size advice has no answer box).
void ShowBallAdvice(const BallAnswer& answer);
