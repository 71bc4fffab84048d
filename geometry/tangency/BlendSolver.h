#pragma once
// What the seven blend-solver windows of the tangency menu share: the angle-entry switch, the reading
// of an angle box and the answer lines. A blend that does not exist is refused through common/Messages.h.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "forms/Control.h"

// 1 when every angle box of the blend solvers holds dd.mmss, 0 for decimal degrees. Set only by the
// menu's check box; read by the solvers at each "Calculate"; never stored.
extern std::int16_t gDMSEntry;

// An angle box as typed and in the decimal degrees the formulas use. A window's angle checks judge
// both, with the same messages: a dd.mmss text such as 0.00001 is not zero as typed but is once read.
struct BlendAngle {
    double typed;
    double degrees;
};
BlendAngle ReadBlendAngle(const std::string& text);

// A label and a value as NumberToText writes it: "TD= " and 2 give "TD=  2".
std::string AnswerLine(const std::string& label, double value);
// The lines joined by carriage return and line feed, none after the last.
std::string JoinLines(std::initializer_list<std::string> lines);

// Gives the controls tab indexes 0, 1, 2... in the order listed.
void SetTabOrder(std::initializer_list<forms::Control*> controls);
