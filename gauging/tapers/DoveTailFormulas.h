#pragma once
// Dovetails over rolls: the size over two gauge rolls laid in the corners from the sharp-corner size
// (the width between the theoretical corners where the flanks meet the base), and back.

#include <optional>
#include <string>

struct DoveTailSetup {
    double rollDiameter;
    double givenSize;     // the sharp-corner size, or the size over rolls when finding the sharp corner
    double theta;         // 90 less the dovetail angle between flank and base, in degrees
    double rollPosition;  // the riser that lifts the rolls; may be 0 or negative
    bool oneSided;        // only one flank is angled
    bool overRolls;       // find the size over rolls; else the sharp-corner size
    bool internal;        // a female dovetail
};

// The found size rounded to 4 places as NumberToText writes it; nullopt when the angle puts the
// roll's tangent at its pole or a value overflows.
std::optional<std::string> DoveTailCalc(const DoveTailSetup& setup);
