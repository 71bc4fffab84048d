#include "quickcode/LatheThreading.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "quickcode/BlockNumbers.h"
#include "quickcode/ProgramText.h"

namespace {

// Millimetres to inches, the shop's rounded factor.
constexpr double kInchesPerMillimetre = 0.03937;
// Single depth per pitch of an external and an internal 60-degree thread.
constexpr double kExternalDepthPerPitch = 0.61343;
constexpr double kInternalDepthPerPitch = 0.54127;
// Automatic passes: 72 per inch of pitch plus 4.
constexpr double kPassesPerInchOfPitch = 72;
constexpr double kPassesAdded = 4;
// Entries of the block table a program fills beyond its passes.
constexpr int kPrefixesBeyondPasses = 8;
// The cycle's F word: the pitch to six places.
const std::string kPitchDigits = "####0.0#####";

// The program's faults, numbered and described as the desktop reports run-time errors.
struct Fault {
    int number;
    const char* description;
};
constexpr Fault kDivisionByZero{11, "Division by zero"};
constexpr Fault kInvalidArgument{5, "Invalid procedure call or argument"};
constexpr Fault kOutOfRange{9, "Subscript out of range"};
constexpr Fault kOverflow{6, "Overflow"};

std::string FaultText(const Fault& fault) {
    return "Error number " + NumberToText(fault.number) + " " + fault.description;
}

std::optional<std::int32_t> PassCount(const LatheThreadInput& in, double pitch) {
    if (in.passesMode == kManualPasses) return RoundToInteger(in.passes);
    return RoundToInteger(pitch * kPassesPerInchOfPitch + kPassesAdded);
}

}  // namespace

ThreadInInches ThreadSizeInInches(const LatheThreadInput& in) {
    double major = in.major, tpi = in.tpu;
    if (in.units == kMetricUnits) {
        major = major * kInchesPerMillimetre;
        tpi = 1 / (tpi * kInchesPerMillimetre);
    }
    double depth = 0;
    if (in.sdtMode == kManualSdt) {
        depth = in.manualSdt;
    } else if (major < in.xStart) {
        depth = kExternalDepthPerPitch / tpi;
    } else if (major > in.xStart) {
        depth = kInternalDepthPerPitch / tpi;
    }
    return {major, 1 / tpi, depth};
}

std::string ThreadPitchText(double pitch) {
    return ProgramNumber(RoundHalfEven(pitch, MostDecimals(kPitchDigits)), kPitchDigits);
}

LatheThreadOutcome LatheThreadProgram(const LatheThreadInput& in) {
    const ThreadInInches thread = ThreadSizeInInches(in);
    const std::optional<std::int32_t> passes = PassCount(in, thread.pitch);
    if (!passes || *passes + kPrefixesBeyondPasses > INT16_MAX) return {"", FaultText(kOverflow)};
    const int n = *passes;
    if (n + kPrefixesBeyondPasses > kLastBlockPrefix) return {"", FaultText(kOutOfRange)};
    FillBlockPrefixes(n + kPrefixesBeyondPasses, true);
    if (n == 0) return {"", FaultText(kDivisionByZero)};
    if (n < 0) return {"", FaultText(kInvalidArgument)};

    const double h = thread.depth, firstDepth = h / std::sqrt(n);
    const bool external = thread.major < in.xStart;
    // Outside, each pass goes down from the major; inside, up from the minor to the major.
    const double from = external ? thread.major : thread.major - 2 * h;
    const double direction = external ? -1 : 1;
    if (!AllFinite({2 * h, from + direction * 2 * h, firstDepth})) return {"", FaultText(kOverflow)};
    auto pass = [&](int k) { return LatheNumber(from + direction * 2 * firstDepth * std::sqrt(k)); };

    const std::string pitch = ThreadPitchText(thread.pitch);
    std::string text = BlockPrefix[1] + "G00 X" + LatheNumber(in.xStart) + " Z" + LatheNumber(in.zStart) +
                       " " + in.mCode + kNewLine + BlockPrefix[2] + "G92 X" + pass(1) + " Z" +
                       LatheNumber(in.zEnd) + " F" + pitch + kNewLine;
    for (BlockIndex = 2; BlockIndex <= n; ++BlockIndex)
        text += BlockPrefix[static_cast<std::size_t>(BlockIndex) + 1] + "X" + pass(BlockIndex) + kNewLine;
    text += BlockPrefix[static_cast<std::size_t>(n) + 2] + "X" + LatheNumber(from + direction * 2 * h) +
            " (CLEAN UP PASS)" + kNewLine + BlockPrefix[static_cast<std::size_t>(n) + 3] + "G00 X? Z?";
    // With its six places the pitch lies below 1E9; every other word, with four, below 1E11.
    if (!HoldsEveryNumberExactly(text, MostDecimals(kLatheDigits)) ||
        !HoldsEveryNumberExactly(pitch, MostDecimals(kPitchDigits)))
        return {"", kNoSolutionMessage};
    return {text, ""};
}
