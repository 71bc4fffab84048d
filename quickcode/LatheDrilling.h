#pragma once
// The lathe peck-drilling program: rapid to the start above the work, feed pecks down Z at one X, each
// followed by a retract, and a rapid back out to the R plane.

#include <functional>
#include <optional>
#include <string>

struct LatheDrillInput {
    std::string xStart;  // written as typed, to four places
    double zStart;       // the work face
    double qPeck;        // one peck; the first one for the percentage peck
    double zDepth;       // below Z Start, positive
    double chipClear;    // above the last depth, where a retract stops or a new peck starts
    std::string feedrate;
    double rPlane;       // rapid plane above Z Start
    double percentPeck;  // each further peck as a percentage of the one before
    double minPeck;      // the smallest percentage peck
};

enum DrillType { kChipBreak = 0, kDeepHole = 1, kPercentPeck = 2 };

// What keeps the program from being written.
enum class LatheDrillFault {
    kNone,
    kNoSolution,         // a height leaves the range of numbers, or a word is too large for its last place
    kTooManyPecks,       // a block number past 32767
    kClearanceOnBottom,  // a retract written onto the bottom it backs off from clears no chips
    kBottomAtFace,       // the bottom written at the face: nothing to drill
};
// Runs the program through without writing it and names its first fault. It counts the lines and stops
// at the limit, so a hole of a million pecks costs no more than one of six thousand.
LatheDrillFault CheckLatheDrillProgram(const LatheDrillInput& input, DrillType type);
// The program text, every line with CR LF after it. betweenPecks runs before every peck (the window
// lets the desktop repaint there); when it returns false the program stops and nothing is returned.
std::optional<std::string> LatheDrillProgram(const LatheDrillInput& input, DrillType type,
                                             const std::function<bool()>& betweenPecks);
