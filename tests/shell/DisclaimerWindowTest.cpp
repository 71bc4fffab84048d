// The disclaimer window shows its fixed text, line for line, blanks included, and nobody can edit it.

#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "shell/frmDisclaimer.h"
#include "tests/shell/ShellTest.h"

namespace {

class DisclaimerWindowTest : public ShellTest {};

// Splits text at each CRLF and returns the pieces before each break; whatever follows the last
// break goes to rest. So "a\r\nb" gives {"a"} with rest "b", and text ending in a break leaves
// rest empty.
std::vector<std::string> LinesEndedByLineBreaks(const std::string& text, std::string& rest) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    rest = text.substr(start);
    return lines;
}

TEST_F(DisclaimerWindowTest, ShowsTheEighteenLinesExactly) {
    // Trailing spaces and the double space in the eleventh line belong to the expected text, since
    // each line is compared exactly.
    const char* kLines[] = {
        "This software is distributed as is.",
        "Although this software has been tested for errors,",
        "the author(s) disclaims all warranties, expressed or ",
        "implied.",
        "No guarantee is made as to its suitability or fitness ",
        "for any particular use.",
        "It may contain bugs and/or errors, so use of this ",
        "tool is at your own risk.",
        "The author(s) will assume absolutely no liability ",
        "whatsoever for scrap parts, incorrect calculations, ",
        "machine damage, and any other damages  either ",
        "from the direct use of this product or as a ",
        "consequence of the use of this product.",
        "This software should not be used where human life ",
        "or limb may be in any way at risk. ",
        "If you do not agree to any portion whatsoever of ",
        "the preceding disclaimer please discontinue use of ",
        "this software immediately!",
    };
    StartProgram().mnuDisclaimer.UserClick();
    const frmDisclaimer& window = TheForm<frmDisclaimer>();

    std::string rest;
    const std::vector<std::string> lines = LinesEndedByLineBreaks(window.Text1.Text(), rest);
    // ASSERT stops the test on a wrong count so the loop never reads past either list.
    ASSERT_EQ(lines.size(), std::size(kLines));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], kLines[i]) << "line " << i + 1;
    EXPECT_EQ(rest, "") << "the last line ends with a line break too";
    EXPECT_EQ(window.Caption(), "Disclaimer");
}

// Besides the lock, the box must be multi-line with a vertical scroll bar so every line can be
// reached, and the image must name warning.svg.
TEST_F(DisclaimerWindowTest, TheTextIsLockedAndScrolls) {
    StartProgram().mnuDisclaimer.UserClick();
    const frmDisclaimer& window = TheForm<frmDisclaimer>();
    EXPECT_TRUE(window.Text1.Locked());
    EXPECT_TRUE(window.Text1.MultiLine());
    EXPECT_EQ(window.Text1.GetScrollBars(), forms::ScrollBars::Vertical);
    EXPECT_EQ(window.Image1.Picture(), "warning.svg");
}

}  // namespace
