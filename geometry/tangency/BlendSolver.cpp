/*
 * Holds the angle-entry switch and the answer and layout helpers that the blend windows share.
 */
#include "geometry/tangency/BlendSolver.h"

#include "common/AngleText.h"
#include "common/NumberText.h"

std::int16_t gDMSEntry = 0;

BlendAngle ReadBlendAngle(const std::string& text) {
    const double typed = ParseLeadingNumber(text);
    // The text is converted before parsing only in dd.mmss mode; typed is always the number as
    // written.
    return {typed, gDMSEntry == 1 ? ParseLeadingNumber(DMStoDD(text)) : typed};
}

std::string AnswerLine(const std::string& label, double value) {
    return label + NumberToText(value);
}

std::string JoinLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Lines are told apart by address, so no separator comes before the first.
        if (&line != lines.begin()) text += kNewLine;
        text += line;
    }
    return text;
}

void SetTabOrder(std::initializer_list<forms::Control*> controls) {
    int index = 0;
    for (forms::Control* control : controls) control->SetTabIndex(index++);
}
