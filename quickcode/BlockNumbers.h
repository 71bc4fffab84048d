#pragma once
// Block ("N") numbers of the CNC programs: the shared table of line prefixes that the thread-milling and
// lathe-threading programs fill before they write, and the removal of block numbers from a program text.

#include <array>
#include <cstdint>
#include <string>

// Entry i (1 to 300) is the prefix of a program's i-th numbered line: "N10 ", "N15 ", ... or empty.
// Entries above the last one a program fills keep what an earlier program left there.
inline constexpr int kLastBlockPrefix = 300;
extern std::array<std::string, kLastBlockPrefix + 1> BlockPrefix;
// The entry the next line written by AppendNumberedLines takes.
extern std::int32_t BlockIndex;

// Fills entries 1 to count (at most kLastBlockPrefix): "N" and 5 * i + 5 and a blank, or empty texts
// when the program is written without block numbers.
void FillBlockPrefixes(int count, bool numbered);

// The line written count times, each copy with its own prefix from entry 7 on and a CR LF after it;
// BlockIndex ends at 7 + count. The prefixes of entries 7 to 6 + count must have been filled (count
// at most 294).
std::string AppendNumberedLines(const std::string& line, std::int16_t count);

// The text without its block numbers: every N or n is removed with everything up to and including the
// next blank, wherever it stands. From an N with no blank after it the rest of the text stays as it is.
std::string StripBlockNumbers(const std::string& text);
