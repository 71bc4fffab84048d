#include "quickcode/HoleLists.h"

#include <algorithm>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "quickcode/ProgramText.h"

namespace {

// One to six decimals on a bolt circle, one to seven on a grid.
constexpr const char* kBoltCirclePattern = "####0.0#####";
constexpr const char* kGridPattern = "####0.0######";

// The places a list writes: the shop's, as far as the pattern shows them, and at least the one the
// pattern always writes.
int WrittenPlaces(const std::string& pattern) {
    return std::clamp<int>(gDecPlace, 1, MostDecimals(pattern));
}

// Appends one hole's line; false when a coordinate left the double range or is too large for its last
// place to be exact, and no line was written.
bool AppendHole(std::string& list, int hole, double x, double y, std::int16_t noNumbers,
                const char* pattern) {
    if (!AllFinite({x, y})) return false;
    const std::string words = "X" + ProgramNumber(x, pattern) + "Y" + ProgramNumber(y, pattern);
    if (!HoldsEveryNumberExactly(words, WrittenPlaces(pattern))) return false;
    if (noNumbers == 0) list += NumberToText(hole) + "] ";
    list += words;
    list += kNewLine;
    return true;
}

// Room for that many lines of ordinary length, so a long list grows without being copied again.
void ReserveLines(std::string& list, int lines) {
    constexpr std::size_t kTypicalLineLength = 32;
    list.reserve(static_cast<std::size_t>(std::max(lines, 0)) * kTypicalLineLength);
}

}  // namespace

std::optional<int> HoleCount(double count) {
    if (!(count < kMostHoles + 0.5)) return std::nullopt;  // 32767.5 rounds to the even 32768
    return RoundToInteger(std::max(count, -1.0)).value();
}

std::optional<int> GridLineCount(double holesX, double holesY) {
    const std::optional<int> total = HoleCount(holesX * holesY);
    const std::optional<int> row = HoleCount(holesX);
    if (!total || !row) return std::nullopt;
    if (*row <= 0) return *total > 0 ? std::nullopt : std::optional<int>(0);
    // The walk's own stop tests, counted a row at a time: a total that no whole number of rows meets
    // ends one pair of rows past it (a count of 0 rows still gives one forward and one backward row).
    int written = 0;
    for (;;) {
        if (written > *total) return written;
        for (int half = 0; half < 2; ++half) {
            written += *row;
            if (written > kMostHoles) return std::nullopt;
            if (written == *total) return written;
        }
    }
}

std::optional<std::string> BoltCircleList(double diameter, double holes, double centreX, double centreY,
                                          double startAngle, std::int16_t noNumbers) {
    const std::optional<int> count = HoleCount(holes);
    if (!count) return std::nullopt;
    std::string list;
    ReserveLines(list, *count);
    // The step comes from the count exactly as typed, and the angle advances by adding it hole after
    // hole rather than by multiplying it out.
    const double step = 360 / holes;
    double angle = startAngle;
    for (int hole = 1; hole <= *count; ++hole) {
        const double x = RoundHalfEven(diameter / 2 * CosDeg(angle) + centreX, gDecPlace);
        const double y = RoundHalfEven(diameter / 2 * SinDeg(angle) + centreY, gDecPlace);
        angle += step;
        if (!AppendHole(list, hole, x, y, noNumbers, kBoltCirclePattern)) return std::nullopt;
    }
    return list;
}

std::optional<std::string> GridHoleList(double startX, double startY, double holesX, double holesY,
                                        double stepX, double stepY, std::int16_t noNumbers) {
    const std::optional<int> lines = GridLineCount(holesX, holesY);
    if (!lines) return std::nullopt;
    const int total = HoleCount(holesX * holesY).value();
    const int row = HoleCount(holesX).value();
    std::string list;
    ReserveLines(list, *lines);
    int written = 0;
    double x = startX;
    double y = startY;
    // Each hole's rounded position is the base of the next step, so rounding never builds up.
    const auto writeRow = [&](double direction) {
        for (int i = 0; i < row; ++i) {
            x = RoundHalfEven(x, gDecPlace);
            y = RoundHalfEven(y, gDecPlace);
            if (!AppendHole(list, ++written, x, y, noNumbers, kGridPattern)) return false;
            x += direction * stepX;
        }
        return true;
    };
    for (;;) {
        if (written > total) break;
        if (!writeRow(1)) return std::nullopt;
        if (written == total) break;
        y += stepY;
        x -= stepX;  // back on the last hole of the row just written
        if (!writeRow(-1)) return std::nullopt;
        y += stepY;
        x = startX;
        if (written == total) break;
    }
    return list;
}
