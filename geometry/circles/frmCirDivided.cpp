/*
 * Builds the Circle Divided window and, on Calculate, checks the start angle and position count,
 * divides the circle with DivideCircle and writes a header with the increment followed by one
 * numbered line per position. When the check box is ticked, the start angle is read as degrees,
 * minutes and seconds and turned into decimal degrees before dividing. Each angle is rounded once
 * by AngleText, and that same text feeds both the decimal and the DMS column, so the two columns
 * always agree. Clear All empties the three text boxes but leaves the check box and its hint as
 * they are.
 */
#include "geometry/circles/frmCirDivided.h"

#include <cmath>

#include "common/AngleText.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "geometry/circles/CircleDivision.h"

namespace {

// Each message is shown through ShowProgramMessage, and the calculation stops there.
const std::string kEnterStartAngle =
    "Error, Please enter an angle value, any value including 0" + CharFromCode(176) + " is ok to enter.";
const std::string kNoDecimalPoint = "Error, No decimal point allowed for # of positions.";
const std::string kPositionsAboveZero = "Error, # of positions must be greater than zero.";
const std::string kPositionsBelowLimit = "Error, # of positions must be less than 32767.";

// Position numbers are counted in 16 bits.
constexpr double kMostPositions = 32766;

// An angle as every line shows it: rounded half to even to 6 places, written with its sign column.
std::string AngleText(double angle) {
    return RoundedText(angle, 6);
}

// Example: position 3 at 90 gives "3]  ", then 90.000000 padded by the pattern, then " || " and
// the DMS text. The decimal column re-reads the rounded text, so it shows the rounded value.
std::string PositionLine(int position, double angle) {
    const std::string text = AngleText(angle);
    return NumberToText(position) + "]  " + FormatByPattern(ParseLeadingNumber(text), "##0.000000") + " || " +
           DDtoDMS(text);
}

// The header ends with a new line and each position starts with one, so a blank line separates the
// header from position 1.
std::string DivisionText(const CircleDivision& division) {
    const std::string increment = AngleText(division.increment);
    std::string text =
        increment + " DD Increments" + kNewLine + DDtoDMS(increment) + " DMS Increments" + kNewLine;
    // Positions are numbered from 1, and i + 1 fits in an int because the count was capped at
    // 32766.
    for (std::size_t i = 0; i < division.angles.size(); ++i)
        text += kNewLine + PositionLine(static_cast<int>(i) + 1, division.angles[i]);
    return text;
}

}  // namespace

frmCirDivided::frmCirDivided() : Form("frmCirDivided") {
    SetCaption("Circle Divided");
    SetClientSize(4800, 5325);

    Label1.SetCaption("Start Angle");
    Label1.SetAlignment(forms::Alignment::Right);
    Label1.Move(240, 330, 1320, 255);
    txtCirDivAng.Move(1680, 300, 1455, 285);
    Label2.SetCaption("# of Positions");
    Label2.SetAlignment(forms::Alignment::Right);
    Label2.Move(240, 750, 1320, 255);
    txtCirDivPos.Move(1680, 720, 1455, 285);

    txtCirDivAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtCirDivAns.Move(240, 1140, 4320, 2700);
    Field2811.Move(240, 3945, 4320, 255);
    chkDMSCirDiv.SetCaption("Entering DMS");
    chkDMSCirDiv.Move(240, 4260, 1695, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 4740, 1215, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(3345, 4740, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    // Each control's click is routed to the matching handler below.
    chkDMSCirDiv.OnClick([this] { chkDMSCirDiv_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

// The hint shows only while Value() is 1; any other value clears it.
void frmCirDivided::chkDMSCirDiv_Click() {
    if (chkDMSCirDiv.Value() == 1)
        Field2811.SetCaption(kEnterDmsHint);
    else
        Field2811.SetCaption("");
}

void frmCirDivided::Command1_Click() {
    // An empty start angle is refused, but text that does not start with a number is not caught
    // here.
    if (txtCirDivAng.Text().empty()) return ShowProgramMessage(kEnterStartAngle);
    double start = ParseLeadingNumber(txtCirDivAng.Text());
    // This check runs on the raw text before parsing, so "4.0" is refused even though its value is
    // whole.
    if (txtCirDivPos.Text().find('.') != std::string::npos) return ShowProgramMessage(kNoDecimalPoint);
    // An exponent form such as 25e-1 carries no point but is no whole number either.
    const double count = ParseLeadingNumber(txtCirDivPos.Text());
    if (count <= 0) return ShowProgramMessage(kPositionsAboveZero);
    // Example: 25e-1 reads as 2.5, and floor gives 2, so it is refused with the decimal point
    // message.
    if (count != std::floor(count)) return ShowProgramMessage(kNoDecimalPoint);
    // A count of 32766 passes and 32767 is refused, which keeps the later int cast and the
    // position numbers within range.
    if (count > kMostPositions) return ShowProgramMessage(kPositionsBelowLimit);

    // The start is turned back into text by NumberToText before DMStoDD, so only the leading
    // number of the typed text reaches the conversion.
    if (chkDMSCirDiv.Value() == 1) start = ParseLeadingNumber(DMStoDD(NumberToText(start)));
    // The calculating text stays only until the result or the refusal replaces it.
    txtCirDivAns.SetText(kCalculatingText);
    const CircleDivision division = DivideCircle(start, static_cast<int>(count));
    // So far from zero, one position could not be told from the next, nor its minutes written.
    if (!IsWritableAsDMS(division.angles.front()) || !IsWritableAsDMS(division.angles.back()))
        return RefuseNoSolution(txtCirDivAns);
    txtCirDivAns.SetText(DivisionText(division));
}

void frmCirDivided::Command2_Click() {
    // The check box and the hint are left alone.
    txtCirDivAng.SetText("");
    txtCirDivPos.SetText("");
    txtCirDivAns.SetText("");
}

FENROW_REGISTER_FORM(frmCirDivided);
