/*
 * Drives the thread-milling window headlessly. Fill types the sizes and picks the tool and thread,
 * Calculate clicks Command1 and reads the answer box, and each test compares that text with whole
 * programs or single CRLF-separated lines. Tables cover both tools on both threads, helix bottoms
 * for awkward pitches, numbering switched off, corrected boxes, words that round to zero, every
 * refusal message and clearing. TheForm returns the same window for a whole test, so a setting one
 * row changes carries into the next unless Fill or the test resets it.
 */
#include <string>

#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "quickcode/BlockNumbers.h"
#include "quickcode/ThreadMilling.h"
#include "quickcode/frmThdMill.h"
#include "tests/support/HeadlessTest.h"

namespace {

struct Sizes {
    const char* depth;
    const char* major;
    const char* tool;
    const char* pitch;
};

const Sizes kExternal{"0.5", "0.75", "0.5", "0.0625"};
const Sizes kInternal{"0.75", "1", "0.5", "0.05"};

class frmThdMillTest : public HeadlessTest {
  protected:
    // X Pos 1, Y Pos 2, Z Start 0.1, Feed 5 unless a test types over them.
    frmThdMill& Fill(const Sizes& s, int tool, int thread) {
        auto& f = TheForm<frmThdMill>();
        f.fld_TM_Xpos.UserType("1");
        f.fld_TM_Ypos.UserType("2");
        f.fld_TM_ZStart.UserType("0.1");
        f.fld_TM_Feed.UserType("5");
        f.fld_TM_Depth.UserType(s.depth);
        f.fld_TM_Major.UserType(s.major);
        f.fld_TM_ToolDia.UserType(s.tool);
        f.fld_TM_Pitch.UserType(s.pitch);
        f.popTM_Tool.UserPick(tool);
        f.popTM_Thread.UserPick(thread);
        return f;
    }
    std::string Calculate(frmThdMill& f) {
        f.Command1.UserClick();
        return f.fld_TM_Answer.Text();
    }
};

// Builds count copies of one turn line, numbered from firstNumber in steps of five, each ending in
// CRLF. Turns(turn, 40, 9) gives N40 to N80, so the lead-out arc after it is N85.
std::string Turns(const std::string& turn, int firstNumber, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "N" + std::to_string(firstNumber + 5 * i) + " " + turn + "\r\n";
    return lines;
}

TEST_F(frmThdMillTest, StartsWithAHobMillOnAnExternalThreadAndNumbers) {
    auto& f = TheForm<frmThdMill>();
    EXPECT_EQ(f.Caption(), "Thread Milling");
    EXPECT_EQ(f.popTM_Tool.Text(), "Hob-Mill");
    EXPECT_EQ(f.popTM_Thread.Text(), "Ext.");
    EXPECT_EQ(f.Checkbox1208.Value(), 1);
}

struct ProgramCase {
    const char* why;
    Sizes sizes;
    int tool;
    int thread;
    std::string program;
};

// External hob mill, 0.5 deep at pitch 0.0625: the start is 2 × 0.0625 + 0.0625 / 4 − 0.5 =
// −0.359375, written Z-0.35937. The lead-in arc and two turns then reach −0.35937 − 0.01563 −
// 0.125 = −0.5. The side move is 0.375 + 0.25 + 0.25 = X0.875, and the turns circle at I-0.625.
// External rows lift Z before returning to X and Y; internal rows return first.
const ProgramCase kPrograms[] = {
    {"external hob mill: two turns down from 2P + P/4 - D", kExternal, kHobMill, kExternalThread,
     "N10 G00 G90 X1.0 Y2.0\r\nN15 Z0.1\r\nN20 G00 G91 X0.875\r\nN25 G01 G90 Z-0.35937 F5.0\r\n"
     "N30 G01 G91 G41 Y0.25\r\nN35 G03 X-0.25 Y-0.25 Z-0.01563 I0.0 J-0.25\r\n"
     "N40 G02 Z-0.0625 I-0.625\r\nN45 G02 Z-0.0625 I-0.625\r\n"
     "N50 G03 X0.25 Y-0.25 Z-0.01563 I0.25 J0.0\r\nN55 G01 G40 Y0.25\r\nN60 G00 G90 Z0.1\r\nN65 X1.0 Y2.0"},
    {"external single point: nine turns ending at the depth", kExternal, kSinglePoint, kExternalThread,
     "N10 G00 G90 X1.0 Y2.0\r\nN15 Z0.1\r\nN20 G00 G91 X0.875\r\nN25 G01 G90 Z0.07813 F5.0\r\n"
     "N30 G01 G91 G41 Y0.25\r\nN35 G03 X-0.25 Y-0.25 Z-0.01563 I0.0 J-0.25\r\n" +
         Turns("G02 Z-0.0625 I-0.625", 40, 9) +
         "N85 G03 X0.25 Y-0.25 Z-0.01563 I0.25 J0.0\r\nN90 G01 G40 Y0.25\r\nN95 G00 G90 Z0.1\r\n"
         "N100 X1.0 Y2.0"},
    {"internal hob mill: plunge to the depth and climb, back to the axis before lifting", kInternal, kHobMill,
     kInternalThread,
     "N10 G00 G90 X1.0 Y2.0\r\nN15 Z0.1\r\nN20 G00 G91 X0.05\r\nN25 G01 G90 Z-0.75 F5.0\r\n"
     "N30 G01 G91 G41 Y-0.2\r\nN35 G03 X0.2 Y0.2 Z0.0125 I0.0 J0.2\r\nN40 G03 Z0.05 I-0.25\r\n"
     "N45 G03 Z0.05 I-0.25\r\nN50 G03 X-0.2 Y0.2 Z0.0125 I-0.2 J0.0\r\nN55 G01 G40 Y-0.2\r\n"
     "N60 G00 G90 X1.0 Y2.0\r\nN65 Z0.1"},
    {"internal single point: sixteen turns", kInternal, kSinglePoint, kInternalThread,
     "N10 G00 G90 X1.0 Y2.0\r\nN15 Z0.1\r\nN20 G00 G91 X0.05\r\nN25 G01 G90 Z-0.75 F5.0\r\n"
     "N30 G01 G91 G41 Y-0.2\r\nN35 G03 X0.2 Y0.2 Z0.0125 I0.0 J0.2\r\n" +
         Turns("G03 Z0.05 I-0.25", 40, 16) +
         "N120 G03 X-0.2 Y0.2 Z0.0125 I-0.2 J0.0\r\nN125 G01 G40 Y-0.2\r\nN130 G00 G90 X1.0 Y2.0\r\nN135 "
         "Z0.1"},
    {"a major of 9E9 keeps every word's five places below 1E10",
     {"0.5", "9000000000", "0.5", "0.0625"},
     kHobMill,
     kExternalThread,
     "N10 G00 G90 X1.0 Y2.0\r\nN15 Z0.1\r\nN20 G00 G91 X4500000000.5\r\nN25 G01 G90 Z-0.35937 F5.0\r\n"
     "N30 G01 G91 G41 Y0.25\r\nN35 G03 X-0.25 Y-0.25 Z-0.01563 I0.0 J-0.25\r\n"
     "N40 G02 Z-0.0625 I-4500000000.25\r\nN45 G02 Z-0.0625 I-4500000000.25\r\n"
     "N50 G03 X0.25 Y-0.25 Z-0.01563 I0.25 J0.0\r\nN55 G01 G40 Y0.25\r\nN60 G00 G90 Z0.1\r\nN65 X1.0 Y2.0"},
};

// In the single-point external row the start is −0.5 + 0.015625 + 9 × 0.0625 = 0.078125, written
// Z0.07813, so nine turns end at the depth. The 9E9 row's X4500000000.5 has ten whole digits and
// five places, within fifteen.
TEST_F(frmThdMillTest, WritesEachToolAndThread) {
    for (const ProgramCase& c : kPrograms) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Calculate(Fill(c.sizes, c.tool, c.thread)), c.program);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// Where the last full turn of an external program ends: its start height, lowered by the lead-in arc
// and by every turn, all as written.
double LastTurnEnd(const std::string& program) {
    // For the external hob-mill row the matched words sum to −0.35937 − 0.01563 − 0.0625 − 0.0625
    // = −0.5.
    double z = 0;
    std::size_t from = 0;
    // Only lines followed by CRLF are read, so the last line, which holds no Z, is skipped.
    for (std::size_t end; (end = program.find("\r\n", from)) != std::string::npos; from = end + 2) {
        const std::string line = program.substr(from, end - from);
        const bool leadIn = line.find("G03 X-") != std::string::npos;
        // The lead-out arc starts G03 X0.25 and the lift is a G00, so neither matches. The number
        // is read from just after the line's first Z.
        if (line.find("G01 G90 Z") != std::string::npos || leadIn || line.find("G02 Z") != std::string::npos)
            z += ParseLeadingNumber(line.substr(line.find('Z') + 1));
    }
    return z;
}

const struct {
    const char* why;
    const char* pitch;
    int tool;
    const char* startLine;
} kHelixBottoms[] = {
    {"1.5 mm: turns of Z-0.05906 from a start that counts them", ".0590551", kSinglePoint,
     "N25 G01 G90 Z0.08186 F5.0"},
    {"13 per inch to ten places", ".0769230769", kSinglePoint, "N25 G01 G90 Z0.09607 F5.0"},
    {"1.5 mm with a hob mill", ".0590551", kHobMill, "N25 G01 G90 Z-1.86712 F5.0"},
    {"13 per inch with a hob mill", ".0769230769", kHobMill, "N25 G01 G90 Z-1.82693 F5.0"},
};

// The 1e-9 tolerance covers only the error of adding parsed doubles, so the written start height
// has to agree with the rounded turn words.
TEST_F(frmThdMillTest, AnExternalHelixEndsAtMinusTheDepthWhateverThePlacesOfItsPitch) {
    for (const auto& c : kHelixBottoms) {
        SCOPED_TRACE(c.why);
        const std::string program = Calculate(Fill({"2", "1", ".5", c.pitch}, c.tool, kExternalThread));
        EXPECT_NE(program.find(std::string(c.startLine) + "\r\n"), std::string::npos);
        EXPECT_NEAR(LastTurnEnd(program), -2, 1e-9);
    }
}

// Entry 29 is preset to show that filling stops at 0.5 / 0.0625 + 20 = 28. Entry 28 holds N10 + 5
// × 27 = N145, so entry n holds the number of block n.
TEST_F(frmThdMillTest, SinglePointFillsTheTableToDepthOverPitchPlusTwenty) {
    BlockPrefix[29] = "left over";
    Calculate(Fill(kExternal, kSinglePoint, kExternalThread));
    EXPECT_EQ(BlockPrefix[28], "N145 ");
    EXPECT_EQ(BlockPrefix[29], "left over");
}

// Drops everything up to and including each line's first space but keeps the CRLF. This works
// because every expected line starts with one N word. The unterminated last line is taken to the
// end, since npos passed as a length means the rest.
std::string WithoutNumbers(const std::string& program) {
    std::string stripped;
    std::size_t from = 0;
    while (from < program.size()) {
        const std::size_t end = program.find("\r\n", from);
        const std::string line = program.substr(from, end == std::string::npos ? end : end - from + 2);
        stripped += line.substr(line.find(' ') + 1);
        from = end == std::string::npos ? program.size() : end + 2;
    }
    return stripped;
}

TEST_F(frmThdMillTest, UntickedNumbersLeaveTheSameLinesWithoutNWords) {
    for (const ProgramCase& c : kPrograms) {
        SCOPED_TRACE(c.why);
        auto& f = Fill(c.sizes, c.tool, c.thread);
        // The tick is put back after each row because the same window serves every row and Fill
        // does not set it.
        f.Checkbox1208.SetValue(0);
        EXPECT_EQ(Calculate(f), WithoutNumbers(c.program));
        f.Checkbox1208.SetValue(1);
    }
}

// A blank box and a lone minus are rewritten as 0, and the negative depth and feed lose their
// sign. The program is then written from the corrected values.
TEST_F(frmThdMillTest, CorrectsPositionsAndSignsInTheBoxes) {
    auto& f = Fill(kExternal, kHobMill, kExternalThread);
    f.fld_TM_Xpos.UserType("");
    f.fld_TM_Ypos.UserType("-");
    f.fld_TM_Depth.UserType("-0.5");
    f.fld_TM_Feed.UserType("-5");
    const std::string program = Calculate(f);
    EXPECT_EQ(f.fld_TM_Xpos.Text(), "0");
    EXPECT_EQ(f.fld_TM_Ypos.Text(), "0");
    EXPECT_EQ(f.fld_TM_Depth.Text(), ".5");
    EXPECT_EQ(f.fld_TM_Feed.Text(), "5");
    EXPECT_EQ(program.substr(0, program.find("\r\n")), "N10 G00 G90 X0.0 Y0.0");
    EXPECT_NE(program.find("Z-0.35937 F5.0"), std::string::npos);
}

const struct {
    const char* why;
    const char* start;  // typed into X Pos, Y Pos and Z Start
    const char* pitch;
    const char* program;
} kZeroWords[] = {
    {"starts that round to zero are written 0.0, never -0.0", "-0.000001", "0.0625",
     "N10 G00 G90 X0.0 Y0.0\r\nN15 Z0.0\r\nN20 G00 G91 X0.875\r\nN25 G01 G90 Z-0.35937 F5.0\r\n"
     "N30 G01 G91 G41 Y0.25\r\nN35 G03 X-0.25 Y-0.25 Z-0.01563 I0.0 J-0.25\r\n"
     "N40 G02 Z-0.0625 I-0.625\r\nN45 G02 Z-0.0625 I-0.625\r\n"
     "N50 G03 X0.25 Y-0.25 Z-0.01563 I0.25 J0.0\r\nN55 G01 G40 Y0.25\r\nN60 G00 G90 Z0.0\r\nN65 X0.0 Y0.0"},
    {"a quarter pitch written as zero lifts the lead-in arcs by Z0.0", "1", "0.00001",
     "N10 G00 G90 X1.0 Y1.0\r\nN15 Z1.0\r\nN20 G00 G91 X0.875\r\nN25 G01 G90 Z-0.49998 F5.0\r\n"
     "N30 G01 G91 G41 Y0.25\r\nN35 G03 X-0.25 Y-0.25 Z0.0 I0.0 J-0.25\r\n"
     "N40 G02 Z-0.00001 I-0.625\r\nN45 G02 Z-0.00001 I-0.625\r\n"
     "N50 G03 X0.25 Y-0.25 Z0.0 I0.25 J0.0\r\nN55 G01 G40 Y0.25\r\nN60 G00 G90 Z1.0\r\nN65 X1.0 Y1.0"},
};

TEST_F(frmThdMillTest, WritesAWordThatRoundsToZeroAsZero) {
    for (const auto& c : kZeroWords) {
        SCOPED_TRACE(c.why);
        auto& f = Fill({"0.5", "0.75", "0.5", c.pitch}, kHobMill, kExternalThread);
        for (forms::TextBox* box : {&f.fld_TM_Xpos, &f.fld_TM_Ypos, &f.fld_TM_ZStart}) box->UserType(c.start);
        EXPECT_EQ(Calculate(f), c.program);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// box is a pointer to the form member a row types over; it is applied to the window Fill returns.
struct RefusalCase {
    const char* why;
    forms::TextBox frmThdMill::*box;  // the box typed over
    const char* text;
    int tool;
    int thread;
    const char* message;
};

// Each row starts from depth 1, major 1, tool 0.5 and pitch 0.05 and changes one box. A pitch or
// feed of .000004 rounds to nothing at five places and is refused like 0. A major of 19999999999
// puts the start 9999999999.5 + 0.5 = 10000000000.0 off the axis: eleven whole digits, too many
// for five places.
const RefusalCase kRefusals[] = {
    {"X Pos with a letter", &frmThdMill::fld_TM_Xpos, "1.5a", kHobMill, kExternalThread,
     "Invalid data in X Pos field"},
    {"Z Start with a blank", &frmThdMill::fld_TM_ZStart, "0 .1", kHobMill, kExternalThread,
     "Invalid data in Z Start field"},
    {"no pitch: checked before the depth", &frmThdMill::fld_TM_Pitch, "0", kHobMill, kExternalThread,
     "Error, pitch cannot have a zero value."},
    {"a pitch written as Z-0.0 on every turn", &frmThdMill::fld_TM_Pitch, ".000004", kHobMill,
     kExternalThread, "Error, pitch cannot have a zero value."},
    {"a depth that reads as no number", &frmThdMill::fld_TM_Depth, "abc", kHobMill, kExternalThread,
     "Error, depth cannot have a zero value."},
    {"a tool too small for its lead-in arcs to cut", &frmThdMill::fld_TM_ToolDia, ".00019", kHobMill,
     kExternalThread, "Error, Tool Diameter cannot have a zero value."},
    {"no major", &frmThdMill::fld_TM_Major, "", kHobMill, kExternalThread,
     "Error, Major cannot have a zero value."},
    {"a feed written as F0.0", &frmThdMill::fld_TM_Feed, ".000004", kHobMill, kExternalThread,
     "Error, Feedrate should not have a zero value."},
    {"an internal tool over 90 % of the major", &frmThdMill::fld_TM_ToolDia, "0.91", kHobMill,
     kInternalThread, "Error, Tool Diameter greater than 90% of Major."},
    {"an internal tool of exactly 90 %: its lead-in arc has no radius", &frmThdMill::fld_TM_ToolDia, "0.9",
     kHobMill, kInternalThread, "Error, Tool Diameter greater than 90% of Major."},
    {"within a hair of 90 %", &frmThdMill::fld_TM_ToolDia, "0.89999", kSinglePoint, kInternalThread,
     "Error, Tool Diameter greater than 90% of Major."},
    {"281 pitches of depth need more blocks than the table holds", &frmThdMill::fld_TM_Depth, "14.05",
     kSinglePoint, kExternalThread, "Error, Too many thread turns for one program."},
    {"a pitch whose quarter overflows", &frmThdMill::fld_TM_Pitch, "1E308", kHobMill, kExternalThread,
     "Error, No solution for the values entered."},
    {"a depth at the largest number, whose start height read back from its digits would be Z0.0",
     &frmThdMill::fld_TM_Depth, "1.7976931348623157e308", kHobMill, kExternalThread,
     "Error, No solution for the values entered."},
    {"a negative depth whose sign-turned text lies beyond the range of numbers", &frmThdMill::fld_TM_Depth,
     "-1.7976931348623157e308", kHobMill, kExternalThread, "Error, No solution for the values entered."},
    {"a major of 1e303 would write a 303-digit X word", &frmThdMill::fld_TM_Major, "1e303", kHobMill,
     kExternalThread, "Error, No solution for the values entered."},
    {"a major of 1E14 would put the helix centre 0.05 off the axis", &frmThdMill::fld_TM_Major,
     "100000000000000", kHobMill, kExternalThread, "Error, No solution for the values entered."},
    {"a move off the axis of 1E10 has no exact fifth place", &frmThdMill::fld_TM_Major, "19999999999",
     kSinglePoint, kExternalThread, "Error, No solution for the values entered."},
};

TEST_F(frmThdMillTest, RefusesWithOneMessageAndAnEmptyAnswer) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.why);
        // Cleared for each row, so Prompts holds only this row's messages and the check below
        // demands exactly one.
        boxes.ClearShown();
        auto& f = Fill({"1", "1", "0.5", "0.05"}, c.tool, c.thread);
        (f.*c.box).UserType(c.text);
        // Runs while the message box is up, so the answer box must already be empty before the
        // message shows. The hook is removed at the row's end because it captures this row's
        // window.
        boxes.OnShown([&](const forms::ShownBox&) { EXPECT_EQ(f.fld_TM_Answer.Text(), ""); });
        EXPECT_EQ(Calculate(f), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        boxes.OnShown(nullptr);
    }
}

// An external tool of 0.91 on a major of 1 is not held to the 90 % limit. Inside, the checked
// Y-0.0001 matches (0.9 × 1 − 0.8998) / 2, just as the internal programs' 0.2 matches (0.9 − 0.5)
// / 2.
TEST_F(frmThdMillTest, PassesTheToolCheckOutsideAndJustBelowTheLimitInside) {
    auto& f = Fill({"0.5", "1", "0.91", "0.05"}, kHobMill, kExternalThread);
    EXPECT_NE(Calculate(f), "");
    f.fld_TM_ToolDia.UserType("0.8998");
    f.popTM_Thread.UserPick(kInternalThread);
    EXPECT_NE(Calculate(f).find("N30 G01 G91 G41 Y-0.0001\r\n"), std::string::npos);
    EXPECT_TRUE(boxes.Shown().empty());
}

// At 14.04 the depth is 280.8 pitches, just below the refused 281. Block 292 is N10 + 5 × 291 =
// N1465.
TEST_F(frmThdMillTest, SinglePointJustBelowTheTurnLimitUsesTheWholeTable) {
    auto& f = Fill({"14.04", "1", "0.5", "0.05"}, kSinglePoint, kExternalThread);
    const std::string program = Calculate(f);
    EXPECT_EQ(program.substr(program.rfind("\r\n") + 2), "N1465 X1.0 Y2.0");  // 282 turns, line 292
    EXPECT_TRUE(boxes.Shown().empty());
}

// Text typed into either list that is none of its entries makes Calculate write nothing and show
// no message. The thread is re-picked before the tool is tried.
TEST_F(frmThdMillTest, TypedListsGiveNoProgramAndNoMessage) {
    auto& f = Fill(kExternal, kHobMill, kExternalThread);
    f.popTM_Thread.UserType("Outside");
    EXPECT_EQ(Calculate(f), "");
    f.popTM_Thread.UserPick(kExternalThread);
    f.popTM_Tool.UserType("Fly cutter");
    EXPECT_EQ(Calculate(f), "");
    EXPECT_TRUE(boxes.Shown().empty());
}

// Command2 empties every text box, the answer included, while both lists keep their picked index.
TEST_F(frmThdMillTest, ClearAllEmptiesTheBoxesAndKeepsTheChoices) {
    auto& f = Fill(kExternal, kSinglePoint, kInternalThread);
    Calculate(f);
    f.Command2.UserClick();
    for (const forms::TextBox* box :
         {&f.fld_TM_Xpos, &f.fld_TM_Ypos, &f.fld_TM_Depth, &f.fld_TM_ZStart, &f.fld_TM_Major,
          &f.fld_TM_ToolDia, &f.fld_TM_Pitch, &f.fld_TM_Feed, &f.fld_TM_Answer})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(f.popTM_Tool.ListIndex(), kSinglePoint);
    EXPECT_EQ(f.popTM_Thread.ListIndex(), kInternalThread);
}

}  // namespace
