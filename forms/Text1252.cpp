/*
 * Converts between Windows-1252 byte strings and UTF-8, one character at a time. Toward UTF-8 each
 * byte becomes a code point through CodePointOf and is then encoded by AppendUtf8. Back from UTF-8
 * each well-formed sequence is decoded and mapped to one byte by ByteOf. Anything else becomes a
 * single "?". The five undefined bytes map to and from their own code points, so they survive a
 * round trip.
 */
#include "forms/Text1252.h"

#include <array>

namespace forms {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 marks the five bytes that Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80] != 0 ? kHighControls[byte - 0x80] : byte;
    return byte;
}

// Encodes one code point in standard UTF-8. For example, 0xE9 takes the two-byte branch: 0xC0 |
// (0xE9 >> 6) gives 0xC3, and 0x80 | (0xE9 & 0x3F) gives 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ByteOf(char32_t cp) {
    // A code point of 0 returns here, so the zero markers in the table can never match in the
    // search below.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // The five undefined bytes stand for themselves, so every byte comes back unchanged.
    if (cp <= 0x9F && kHighControls[cp - 0x80] == 0) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Utf8FromCp1252(const std::string& text) {
    std::string out;
    for (char c : text) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Cp1252FromUtf8(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // For extra 0 the right side is size + 1, which the loop bound already rules out.
        // Otherwise a sequence cut off by the end fails: with size 5, i 3 and extra 2, 5 >= 5
        // gives "?".
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out += '?';
            ++i;
            continue;
        }
        // The lead's payload bits are masked by 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation
        // bytes.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out += valid ? ByteOf(cp) : '?';
        // After a bad continuation only the lead is consumed, so the next byte is read again as a
        // possible lead.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

}  // namespace forms
