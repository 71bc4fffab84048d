// Windows-1252 texts crossing to Unicode and back.
#include <gtest/gtest.h>

#include <string>

#include "forms/Text1252.h"

namespace {

TEST(Text1252, ConvertsTheShopCharactersBothWays) {
    struct Case {
        const char* why;
        std::string cp1252;
        std::string utf8;
    };
    // Each case is converted both ways, so every pair must map onto each other exactly; plain
    // ASCII passes through unchanged.
    const Case kCases[] = {
        {"plain ASCII is unchanged", "Dia. = 1.25\r\n", "Dia. = 1.25\r\n"},
        {"degree sign", "45\xB0", "45\xC2\xB0"},
        {"diameter sign", "\xD8 .5", "\xC3\x98 .5"},
        {"squared and cubed", "in\xB2 in\xB3", "in\xC2\xB2 in\xC2\xB3"},
        {"o with diaeresis", "\xF6", "\xC3\xB6"},
        {"trade mark sign from the 0x80 block", "Fenrow\x99", "Fenrow\xE2\x84\xA2"},
        {"euro sign", "\x80", "\xE2\x82\xAC"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(forms::Utf8FromCp1252(c.cp1252), c.utf8);
        EXPECT_EQ(forms::Cp1252FromUtf8(c.utf8), c.cp1252);
    }
}

TEST(Text1252, EveryByteComesBackUnchanged) {
    // All 256 single-byte texts must survive the trip to UTF-8 and back unchanged.
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const std::string text(1, static_cast<char>(code));
        EXPECT_EQ(forms::Cp1252FromUtf8(forms::Utf8FromCp1252(text)), text);
    }
}

TEST(Text1252, ACharacterOutsideTheCodePageBecomesAQuestionMark) {
    struct Case {
        const char* why;
        std::string utf8;
        std::string cp1252;
    };
    // Each unmappable character, truncated sequence or stray byte becomes a single '?', and the
    // text around it is kept.
    const Case kCases[] = {
        {"Greek alpha", "\xCE\xB1=30", "?=30"},
        {"a character beyond 16 bits is one question mark", "\xF0\x9F\x94\xA9 5", "? 5"},
        {"a cut-off sequence at the end", "5\xC3", "5?"},
        {"a lone continuation byte",
         "\x80"
         "5",
         "?5"},
        {"a lead byte followed by no continuation",
         "\xC3"
         "5",
         "?5"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(forms::Cp1252FromUtf8(c.utf8), c.cp1252);
    }
}

}  // namespace
