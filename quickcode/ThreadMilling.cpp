#include "quickcode/ThreadMilling.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "quickcode/BlockNumbers.h"
#include "quickcode/ProgramMessages.h"
#include "quickcode/ProgramText.h"

namespace {

const std::string kInvalidXPos = "Invalid data in X Pos field";
const std::string kInvalidYPos = "Invalid data in Y Pos field";
const std::string kZeroPitch = "Error, pitch cannot have a zero value.";
const std::string kZeroDepth = "Error, depth cannot have a zero value.";
const std::string kZeroTool = "Error, Tool Diameter cannot have a zero value.";
const std::string kZeroFeed = "Error, Feedrate should not have a zero value.";
const std::string kToolTooLarge = "Error, Tool Diameter greater than 90% of Major.";
const std::string kTooManyTurns = "Error, Too many thread turns for one program.";

// Every number of the program: at least one decimal, at most five.
const std::string kPattern = "####0.0####";
// A lead-in arc smaller than this is no arc a control will cut.
constexpr double kSmallestArcRadius = 0.0001;
// The block table holds the lines of a single-point program up to this many pitches of depth.
constexpr double kTurnsLimit = 281;
constexpr int kHobMillPrefixes = 12;
constexpr std::int16_t kHobMillTurns = 2;

double Value(const std::string& text) {
    return ParseLeadingNumber(text);
}

std::string Fmt(double value) {
    return ProgramNumber(value, kPattern);
}

double Rd6(double value) {
    return RoundHalfEven(value, 6);
}

void ZeroWhenEmpty(std::string& box) {
    if (Value(box) == 0) box = "0";
}

// The six opening lines, the full turns and the four closing lines, each with its block prefix.
std::string Program(const std::array<std::string, 6>& opening, const std::string& turn, std::int16_t turns,
                    const std::array<std::string, 4>& closing) {
    std::string text;
    for (std::size_t i = 0; i < opening.size(); ++i) text += BlockPrefix[i + 1] + opening[i] + kNewLine;
    text += AppendNumberedLines(turn, turns);
    for (std::size_t i = 0; i < closing.size(); ++i) {
        text += BlockPrefix[static_cast<std::size_t>(BlockIndex) + i] + closing[i];
        if (i + 1 < closing.size()) text += kNewLine;
    }
    return text;
}

struct Sizes {
    double major, tool, pitch, depth;
};

// Into the helix on the outside: off the axis by half the major plus the tool, down G02 turns.
std::string ExternalProgram(const ThreadMillBoxes& boxes, const Sizes& s, const std::string& q,
                            const std::string& startZ, std::int16_t turns) {
    const std::string x = Fmt(Value(boxes.xPos)), y = Fmt(Value(boxes.yPos)), z = Fmt(Value(boxes.zStart));
    const std::string f = Fmt(Value(boxes.feed)), p = Fmt(s.pitch);
    // The arcs step down by the quarter pitch as written ("0.0", never "-0.0", below a pitch of 0.00002).
    const std::string qDown = Fmt(-Value(q));
    const std::string r = Fmt(Rd6(s.tool / 2));
    const std::string helixRadius = Fmt(Rd6((s.tool + s.major) / 2));
    const std::string offAxis = Fmt(Rd6(s.major / 2 + s.tool));
    return Program(
        {"G00 G90 X" + x + " Y" + y, "Z" + z, "G00 G91 X" + offAxis, "G01 G90 Z" + startZ + " F" + f,
         "G01 G91 G41 Y" + r, "G03 X-" + r + " Y-" + r + " Z" + qDown + " I0.0 J-" + r},
        "G02 Z-" + p + " I-" + helixRadius, turns,
        {"G03 X" + r + " Y-" + r + " Z" + qDown + " I" + r + " J0.0", "G01 G40 Y" + r, "G00 G90 Z" + z,
         "X" + x + " Y" + y});
}

// The tool plunges 5 % of the major off the axis to the depth and climbs G03 turns.
std::string InternalProgram(const ThreadMillBoxes& boxes, const Sizes& s, const std::string& q,
                            double leadInRadius, std::int16_t turns) {
    const std::string x = Fmt(Value(boxes.xPos)), y = Fmt(Value(boxes.yPos)), z = Fmt(Value(boxes.zStart));
    const std::string f = Fmt(Value(boxes.feed)), p = Fmt(s.pitch);
    const std::string r = Fmt(leadInRadius);
    const std::string helixRadius = Fmt(Rd6((s.major - s.tool) / 2));
    const std::string offAxis = Fmt(Rd6(PercentOf(s.major, 5)));
    return Program({"G00 G90 X" + x + " Y" + y, "Z" + z, "G00 G91 X" + offAxis,
                    "G01 G90 Z" + Fmt(Negate(s.depth)) + " F" + f, "G01 G91 G41 Y-" + r,
                    "G03 X" + r + " Y" + r + " Z" + q + " I0.0 J" + r},
                   "G03 Z" + p + " I-" + helixRadius, turns,
                   {"G03 X-" + r + " Y" + r + " Z" + q + " I-" + r + " J0.0", "G01 G40 Y-" + r,
                    "G00 G90 X" + x + " Y" + y, "Z" + z});
}

std::string NumberCheck(const ThreadMillBoxes& boxes) {
    if (IsNumericInput(boxes.xPos) != 1) return kInvalidXPos;
    if (IsNumericInput(boxes.yPos) != 1) return kInvalidYPos;
    if (IsNumericInput(boxes.zStart) != 1) return kInvalidZStart;
    return "";
}

// False when a size turned positive lies beyond the double range.
bool CorrectBoxes(ThreadMillBoxes& boxes) {
    ZeroWhenEmpty(boxes.yPos);
    ZeroWhenEmpty(boxes.xPos);
    ZeroWhenEmpty(boxes.zStart);
    bool beyondTheRange = false;
    for (std::string* box : {&boxes.depth, &boxes.major, &boxes.toolDia, &boxes.pitch, &boxes.feed}) {
        beyondTheRange = beyondTheRange || TurnsBeyondTheRange(*box);
        *box = PositiveText(*box);
    }
    return !beyondTheRange;
}

// A pitch or feed that the program would write as zero counts as zero: a turn of Z0.0 or a feed of
// F0.0 cuts nothing. So does a tool whose lead-in arcs (of its own radius) are too small to cut.
std::string ZeroCheck(const ThreadMillBoxes& boxes, const Sizes& s) {
    const double feed = Value(boxes.feed);
    if (s.pitch == 0 || WrittenAsZero(s.pitch, kPattern)) return kZeroPitch;
    if (s.depth == 0) return kZeroDepth;
    if (s.tool == 0 || Rd6(s.tool / 2) < kSmallestArcRadius) return kZeroTool;
    if (s.major == 0) return kZeroMajor;
    if (feed == 0 || WrittenAsZero(feed, kPattern)) return kZeroFeed;
    return "";
}

bool StaysInRange(const ThreadMillBoxes& boxes, const Sizes& s) {
    const double quarter = s.pitch * 90 / 360;
    return AllFinite({Value(boxes.xPos), Value(boxes.yPos), Value(boxes.zStart), Value(boxes.feed), quarter,
                      s.tool + s.major, s.major / 2 + s.tool, s.pitch + s.pitch - s.depth + quarter,
                      PercentOf(s.major, 90) - s.tool, s.major - s.tool, PercentOf(s.major, 5)});
}

// Sizes so far beyond the shop's that their words' last places are noise (from 1E10 on): the helix they
// describe no longer closes.
ThreadMillOutcome Written(const std::string& program) {
    if (!HoldsEveryNumberExactly(program, MostDecimals(kPattern))) return {kNoSolutionMessage, ""};
    return {"", program};
}

// Full turns of a single-point tool: depth / pitch + 1, rounded half to even.
std::int16_t HelixTurnCount(double depth, double pitch) {
    return static_cast<std::int16_t>(RoundHalfEven(depth / pitch + 1, 0));
}

// Height where a single-point helix of that many turns starts so that its last full turn ends at the
// depth, as a number text with its sign column. The pitch and quarter pitch are those the turns and the
// lead-in arc write.
std::string HelixStartZ(std::int16_t turns, double pitch, double quarterPitch, double depth) {
    return NumberToText(Rd6(turns * pitch + quarterPitch - depth));
}

}  // namespace

ThreadMillOutcome ThreadMillProgram(ThreadMillBoxes& boxes, int tool, int thread, bool numbered) {
    if (std::string message = NumberCheck(boxes); !message.empty()) return {message, ""};
    if (!CorrectBoxes(boxes)) return {kNoSolutionMessage, ""};
    const Sizes s{Value(boxes.major), Value(boxes.toolDia), Value(boxes.pitch), Value(boxes.depth)};
    if (std::string message = ZeroCheck(boxes, s); !message.empty()) return {message, ""};
    if (!StaysInRange(boxes, s)) return {kNoSolutionMessage, ""};
    if (tool == kSinglePoint && !(s.depth / s.pitch < kTurnsLimit)) return {kTooManyTurns, ""};

    // The start heights use the pitch and the quarter pitch as the turns and arcs write them, so an
    // external helix ends exactly at minus the depth.
    const std::string q = Fmt(Rd6(s.pitch * 90 / 360));
    const double quarter = Value(q), writtenPitch = Value(Fmt(s.pitch));
    if (tool == kHobMill) FillBlockPrefixes(kHobMillPrefixes, numbered);
    if (tool == kSinglePoint)
        FillBlockPrefixes(static_cast<int>(std::floor(s.depth / s.pitch + 20)), numbered);
    if (tool != kHobMill && tool != kSinglePoint) return {"", ""};
    const std::int16_t turns = tool == kHobMill ? kHobMillTurns : HelixTurnCount(s.depth, s.pitch);

    if (thread == kExternalThread) {
        // The hob's height is written from its value, never read back from its text: the fifteen digits
        // of a height near the largest double round past it and would read as no number, Z0.0.
        const std::string startZ = tool == kHobMill
                                       ? Fmt(Rd6(writtenPitch + writtenPitch - s.depth + quarter))
                                       : Fmt(Value(HelixStartZ(turns, writtenPitch, quarter, s.depth)));
        return Written(ExternalProgram(boxes, s, q, startZ, turns));
    }
    if (thread == kInternalThread) {
        const double leadInRadius = Rd6((PercentOf(s.major, 90) - s.tool) / 2);
        if (leadInRadius < kSmallestArcRadius) return {kToolTooLarge, ""};
        return Written(InternalProgram(boxes, s, q, leadInRadius, turns));
    }
    return {"", ""};
}
