#pragma once
// The lathe threading program: a G92 threading cycle whose passes go in with the square root of the
// pass number, so each pass takes about the same chip, then a clean-up pass at the final diameter.
// The thread is external when X Start lies outside the major diameter, internal otherwise.

#include <string>

enum ThreadUnits { kInchUnits = 1, kMetricUnits = 2 };
enum PassesMode { kAutoPasses = 0, kManualPasses = 1 };
enum SdtMode { kAutoSdt = 0, kManualSdt = 1 };

struct LatheThreadInput {
    double tpu;     // threads per inch, or the pitch in millimetres under metric units
    double major;   // inches, or millimetres under metric units
    double xStart;  // inches
    double zStart;
    double zEnd;
    std::string mCode;  // written at the end of the first line
    double passes;      // used under manual passes
    int units;          // ThreadUnits
    int passesMode;     // PassesMode
    int sdtMode;        // SdtMode
    double manualSdt;   // inches, used under manual SDT
};

// The thread in inches: its major diameter, its pitch and its single depth (the depth on one side).
struct ThreadInInches {
    double major;
    double pitch;
    double depth;
};
ThreadInInches ThreadSizeInInches(const LatheThreadInput& input);
// The pitch as the cycle's F word writes it, to six places.
std::string ThreadPitchText(double pitch);

// The program text (its last line without a line break), or a message for a pass count the program
// cannot be written with, or for sizes too large for their words' last places to be exact.
struct LatheThreadOutcome {
    std::string program;
    std::string fault;
};
LatheThreadOutcome LatheThreadProgram(const LatheThreadInput& input);
