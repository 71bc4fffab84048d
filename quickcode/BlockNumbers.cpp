#include "quickcode/BlockNumbers.h"

#include "common/NumberText.h"

std::array<std::string, kLastBlockPrefix + 1> BlockPrefix;
std::int32_t BlockIndex = 0;

namespace {

// The lines of a thread-milling program's full turns follow its six opening lines.
constexpr std::int32_t kFirstTurnEntry = 7;

}  // namespace

void FillBlockPrefixes(int count, bool numbered) {
    std::int16_t number = 10;
    for (int i = 1; i <= count; ++i, number = static_cast<std::int16_t>(number + 5))
        BlockPrefix.at(static_cast<std::size_t>(i)) = numbered ? "N" + IntegerToText(number) + " " : "";
}

std::string AppendNumberedLines(const std::string& line, std::int16_t count) {
    BlockIndex = kFirstTurnEntry;
    std::string lines;
    for (int i = 0; i < count; ++i, ++BlockIndex)
        lines += BlockPrefix.at(static_cast<std::size_t>(BlockIndex)) + line + kNewLine;
    return lines;
}

std::string StripBlockNumbers(const std::string& text) {
    // One pass from left to right: nothing before a removed word can hold another N, so there is no need
    // to search again from the start.
    std::string stripped;
    stripped.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t n = text.find_first_of("Nn", from);
        if (n == std::string::npos) break;
        const std::size_t blank = text.find(' ', n);
        if (blank == std::string::npos) break;
        stripped.append(text, from, n - from);
        from = blank + 1;
    }
    stripped.append(text, from, std::string::npos);
    return stripped;
}
