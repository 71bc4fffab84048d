/*
 * Lays out a form with X and Y boxes for two points, an answer box and two buttons, and wires the
 * buttons to Command1_Click and Command2_Click. Calculate checks the four texts, passes the parsed
 * coordinates to InclineOfLine and writes its slope, both angles, length, rise and run as text;
 * Clear All empties every box.
 */
#include "geometry/points/frmInclineOfLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/AngleText.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "forms/Runtime.h"
#include "geometry/points/PointsAndLines.h"

namespace {
// A vertical line has no slope number.
constexpr const char* kVerticalSlope = "Vertical";

// Angles are written to 6 places, in decimal degrees and in degrees, minutes and seconds.
std::string AngleLines(const std::string& name, double degrees) {
    // The DMS form is converted from the already rounded decimal text, so both lines show the same
    // angle.
    const std::string decimal = RoundedText(degrees, 6);
    return name + " DD= " + decimal + kNewLine + name + " DMS= " + DDtoDMS(decimal);
}

std::string InclineText(const LineIncline& line) {
    // A vertical line shows the word instead of a number; other slopes are rounded to the user's
    // places.
    const std::string slope = line.vertical ? kVerticalSlope : RoundedText(line.slope, gDecPlace);
    // Angle2 is the complement of Angle1: 30 gives 60. Only the length is rounded here; rise and
    // run are shown unrounded, and all three as magnitudes.
    return "Slope= " + slope + kNewLine + AngleLines("Angle1", line.angle) + kNewLine +
           AngleLines("Angle2", 90 - line.angle) + kNewLine +
           "Slope Length= " + NumberToText(std::fabs(RoundHalfEven(line.length, gDecPlace))) + kNewLine +
           "Y (Rise)= " + NumberToText(std::fabs(line.rise)) + kNewLine +
           "X (Run)= " + NumberToText(std::fabs(line.run));
}
}  // namespace

frmInclineOfLine::frmInclineOfLine() : Form("frmInclineOfLine") {
    SetCaption("Slope and Angle of a Line");
    SetClientSize(3600, 4755);
    const std::array<forms::Label*, 4> labels{&Label1, &Label2, &Label3, &Label4};
    const std::array<forms::TextBox*, 4> boxes{&txtXIncline1, &txtYIncline1, &txtXIncline2, &txtYIncline2};
    const std::array<const char*, 4> captions{"X1", "Y1", "X2", "Y2"};
    // Each row sits 405 below the last, with the box 30 above its label: row index 2 puts its
    // label at 1170 and its box at 1140.
    for (int row = 0; row < 4; ++row) {
        labels[row]->SetCaption(captions[row]);
        labels[row]->Move(480, 360 + 405 * row, 375, 255);
        boxes[row]->Move(960, 330 + 405 * row, 2280, 285);
    }
    txtInclineLineAns.SetMultiLine(true);
    txtInclineLineAns.Move(360, 2010, 2880, 1935);
    Command1.SetCaption("Calculate");
    Command1.Move(360, 4155, 1095, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(2145, 4155, 1095, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmInclineOfLine::Command1_Click() {
    // "Calculating..." comes first, so every refusal leaves the answer box empty.
    txtInclineLineAns.SetText(kCalculatingText);
    const std::array<std::string, 4> texts{txtXIncline1.Text(), txtXIncline2.Text(), txtYIncline1.Text(),
                                           txtYIncline2.Text()};
    // The numeric check runs over all four texts before the empty check, so its message wins when
    // both apply.
    if (!std::ranges::all_of(texts, [](const std::string& text) { return IsNumericInput(text) == 1; }))
        return RefuseAnswer(txtInclineLineAns, kInvalidInputTitledMessage);
    if (std::ranges::any_of(texts, &std::string::empty))
        return RefuseAnswer(txtInclineLineAns, kFillAllFieldsMessage);
    // The texts are held as X1, X2, Y1, Y2, so indexes 0, 2, 1, 3 pass X1, Y1, X2, Y2.
    const std::optional<LineIncline> line =
        InclineOfLine(ParseLeadingNumber(texts[0]), ParseLeadingNumber(texts[2]),
                      ParseLeadingNumber(texts[1]), ParseLeadingNumber(texts[3]));
    if (!line) return RefuseNoSolution(txtInclineLineAns);
    txtInclineLineAns.SetText(InclineText(*line));
}

void frmInclineOfLine::Command2_Click() {
    txtXIncline1.SetText("");
    txtXIncline2.SetText("");
    txtYIncline1.SetText("");
    txtYIncline2.SetText("");
    txtInclineLineAns.SetText("");
}

FENROW_REGISTER_FORM(frmInclineOfLine);
