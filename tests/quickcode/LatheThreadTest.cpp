/*
 * Drives the lathe threading form with no screen. Fill types the major, TPU and X Start with a
 * fixed Z Start of 0.2 and Z End of -1, and Calculate clicks Command1 and reads the answer. Exact
 * programs check external, internal and metric G92 threads: an X Start above the major gives an
 * external thread and one below gives an internal thread. The pass count sets the block numbers.
 * Tables then check pass counts, the messages for impossible counts, sign correction, refusals
 * with an empty answer, number-range limits, typed list entries, and the Strip and Clear All
 * buttons.
 */
#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "quickcode/LatheThreading.h"
#include "quickcode/frmLatheThread.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Text for the three boxes that change between cases.
struct Thread {
    const char* major;
    const char* tpu;
    const char* xStart;
};

class frmLatheThreadTest : public HeadlessTest {
  protected:
    // Z Start 0.2 and Z End -1 unless a test types over them.
    frmLatheThread& Fill(const Thread& t) {
        auto& f = TheForm<frmLatheThread>();
        f.fldLT_Major.UserType(t.major);
        f.fldLT_tpu.UserType(t.tpu);
        f.fldLT_xstart.UserType(t.xStart);
        f.fldLT_zstart.UserType("0.2");
        f.fldLT_zdist.UserType("-1");
        return f;
    }
    std::string Calculate(frmLatheThread& f) {
        f.Command1.UserClick();
        return f.fldLT_Ans.Text();
    }
    // Takes the text after the last CRLF. Programs end with "G00 X? Z?" and no trailing break, so
    // this is the closing block.
    static std::string LastLine(const std::string& program) {
        return program.substr(program.rfind("\r\n") + 2);
    }
};

// A fresh form shows the inch units, M24, automatic depth and automatic passes, with the manual
// pass and depth boxes hidden and no message.
TEST_F(frmLatheThreadTest, StartsInInchesWithAutomaticPassesAndDepth) {
    auto& f = TheForm<frmLatheThread>();
    EXPECT_EQ(f.Caption(), "Lathe Threading / G92");
    EXPECT_EQ(f.popThdUnits.Text(), "Inch ");
    EXPECT_EQ(f.popMcode.Text(), "M24");
    EXPECT_EQ(f.popSDT.ListIndex(), kAutoSdt);
    EXPECT_EQ(f.popPasses.ListIndex(), kAutoPasses);
    EXPECT_FALSE(f.fld_passes.Visible());
    EXPECT_FALSE(f.Field1222.Visible());
    EXPECT_TRUE(boxes.Shown().empty());
}

struct ProgramCase {
    const char* why;
    Thread thread;
    int units;  // list position
    const char* program;
};

const ProgramCase kPrograms[] = {
    {"external 1/2-13: ten passes down from the major",
     {"0.5", "13", "0.6"},
     0,
     "N10 G00 X0.6 Z0.2 M24\r\nN15 G92 X0.4702 Z-1.0 F0.076923\r\nN20 X0.4578\r\nN25 X0.4483\r\nN30 "
     "X0.4403\r\n"
     "N35 X0.4333\r\nN40 X0.4269\r\nN45 X0.421\r\nN50 X0.4156\r\nN55 X0.4105\r\nN60 X0.4056\r\n"
     "N65 X0.4056 (CLEAN UP PASS)\r\nN70 G00 X? Z?"},
    {"internal 1/2-13: ten passes up from the minor to the major",
     {"0.5", "13", "0.35"},
     0,
     "N10 G00 X0.35 Z0.2 M24\r\nN15 G92 X0.4431 Z-1.0 F0.076923\r\nN20 X0.454\r\nN25 X0.4623\r\nN30 "
     "X0.4694\r\n"
     "N35 X0.4756\r\nN40 X0.4812\r\nN45 X0.4864\r\nN50 X0.4912\r\nN55 X0.4957\r\nN60 X0.5\r\n"
     "N65 X0.5 (CLEAN UP PASS)\r\nN70 G00 X? Z?"},
    {"metric 12 x 1.75 external: nine passes, written in inches",
     {"12", "1.75", "0.5"},
     1,
     "N10 G00 X0.5 Z0.2 M24\r\nN15 G92 X0.4443 Z-1.0 F0.068898\r\nN20 X0.4326\r\nN25 X0.4236\r\n"
     "N30 X0.4161\r\nN35 X0.4094\r\nN40 X0.4034\r\nN45 X0.3979\r\nN50 X0.3927\r\nN55 X0.3879\r\n"
     "N60 X0.3879 (CLEAN UP PASS)\r\nN65 G00 X? Z?"},
};

TEST_F(frmLatheThreadTest, WritesExternalInternalAndMetricThreads) {
    for (const ProgramCase& c : kPrograms) {
        SCOPED_TRACE(c.why);
        auto& f = Fill(c.thread);
        f.popThdUnits.UserPick(c.units);
        // Boxes are cleared after the units pick, so the metric note does not count as a message.
        boxes.ClearShown();
        EXPECT_EQ(Calculate(f), c.program);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// Picking metric shows its note. Picking inch again adds no second message.
TEST_F(frmLatheThreadTest, MetricShowsItsNoteOnceChosen) {
    auto& f = TheForm<frmLatheThread>();
    f.popThdUnits.UserPick(1);
    f.popThdUnits.UserPick(0);
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{
                  "For metric enter 12mm*1.75 as 12 in Major and 1.75 in TPU, output will be in english "
                  "units. All other entries should be in english units including Manual SDT."});
}

struct PassesCase {
    const char* why;
    int mode;
    const char* passes;
    const char* tpu;
    const char* sdt;       // empty for the automatic depth
    const char* lastLine;  // or the fault message
};

// The last block is N15 plus 5 for each pass after the first, then the clean-up and closing
// blocks. One pass ends at N25 and 292 at N1480. Counts too large, zero, rounding to zero or
// negative produce the numbered error text shown.
const PassesCase kPasses[] = {
    {"8.5 automatic passes round to 8", kAutoPasses, "", "16", "", "N60 G00 X? Z?"},
    {"one pass cuts the full depth in the G92 line", kManualPasses, "1", "13", "", "N25 G00 X? Z?"},
    {"292 passes use the whole table", kManualPasses, "292", "13", "", "N1480 G00 X? Z?"},
    {"293 passes need entry 301", kManualPasses, "293", "13", "", "Error number  9 Subscript out of range"},
    {"no passes", kManualPasses, "", "13", "", "Error number  11 Division by zero"},
    {"passes that round to none", kManualPasses, "0.5", "13", "", "Error number  11 Division by zero"},
    {"negative passes", kManualPasses, "-3", "13", "", "Error number  5 Invalid procedure call or argument"},
    {"32759 passes", kManualPasses, "32759", "13", "", "Error number  9 Subscript out of range"},
    {"32760 passes overflow the block counter", kManualPasses, "32760", "13", "", "Error number  6 Overflow"},
    {"a billion passes", kManualPasses, "1e9", "13", "", "Error number  6 Overflow"},
    {"automatic passes for a pitch of a thousand inches", kAutoPasses, "", "0.001", "0.01",
     "Error number  6 Overflow"},
};

TEST_F(frmLatheThreadTest, CountsPassesAndReportsTheFaultsOfImpossibleCounts) {
    for (const PassesCase& c : kPasses) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        auto& f = Fill({"0.5", c.tpu, "0.6"});
        f.popPasses.UserPick(c.mode);
        f.fld_passes.UserType(c.passes);
        // An empty depth selects the automatic depth; any text selects the manual depth with that
        // text.
        f.popSDT.UserPick(c.sdt[0] == '\0' ? kAutoSdt : kManualSdt);
        f.Field1222.UserType(c.sdt);
        const std::string program = Calculate(f);
        // A lastLine starting with N is a program line; anything else is the expected message with
        // an empty answer.
        if (c.lastLine[0] == 'N') {
            EXPECT_EQ(LastLine(program), c.lastLine);
            EXPECT_TRUE(boxes.Shown().empty());
        } else {
            EXPECT_EQ(program, "");
            EXPECT_EQ(Prompts(), std::vector<std::string>{c.lastLine});
        }
    }
}

TEST_F(frmLatheThreadTest, OnePassProgramHasFourLines) {
    auto& f = Fill({"0.5", "13", "0.6"});
    f.popPasses.UserPick(kManualPasses);
    f.fld_passes.UserType("1");
    EXPECT_EQ(Calculate(f),
              "N10 G00 X0.6 Z0.2 M24\r\nN15 G92 X0.4056 Z-1.0 F0.076923\r\nN20 X0.4056 (CLEAN UP PASS)\r\n"
              "N25 G00 X? Z?");
}

// -0.000001 rounds to zero at four places and is written Z0.0, with no minus sign.
TEST_F(frmLatheThreadTest, WritesZWordsThatRoundToZeroAsZero) {
    auto& f = Fill({"0.5", "13", "0.6"});
    f.fldLT_zstart.UserType("-0.000001");
    f.fldLT_zdist.UserType("-0.000001");
    f.popPasses.UserPick(kManualPasses);
    f.fld_passes.UserType("1");
    EXPECT_EQ(Calculate(f),
              "N10 G00 X0.6 Z0.0 M24\r\nN15 G92 X0.4056 Z0.0 F0.076923\r\nN20 X0.4056 (CLEAN UP PASS)\r\n"
              "N25 G00 X? Z?");
}

// The manual depth loses its minus and leading zero (.04). The final X is the major less twice the
// depth: 0.5 - 0.08 = 0.42.
TEST_F(frmLatheThreadTest, ManualDepthAndM23GoIntoTheProgram) {
    auto& f = Fill({"0.5", "13", "0.6"});
    f.popSDT.UserPick(kManualSdt);
    f.Field1222.UserType("-0.04");
    f.popMcode.UserPick(1);
    f.popPasses.UserPick(kManualPasses);
    f.fld_passes.UserType("4");
    EXPECT_EQ(Calculate(f),
              "N10 G00 X0.6 Z0.2 M23\r\nN15 G92 X0.46 Z-1.0 F0.076923\r\nN20 X0.4434\r\nN25 X0.4307\r\n"
              "N30 X0.42\r\nN35 X0.42 (CLEAN UP PASS)\r\nN40 G00 X? Z?");
    EXPECT_EQ(f.Field1222.Text(), ".04");
}

// A negative major and TPU are made positive, and empty X Start and Z Start become 0.
TEST_F(frmLatheThreadTest, CorrectsSignsAndFillsEmptyPositions) {
    auto& f = Fill({"-0.5", "-13", ""});
    f.fldLT_zstart.UserType("");
    const std::string program = Calculate(f);
    EXPECT_EQ(f.fldLT_Major.Text(), ".5");
    EXPECT_EQ(f.fldLT_tpu.Text(), "13");
    EXPECT_EQ(f.fldLT_xstart.Text(), "0");
    EXPECT_EQ(f.fldLT_zstart.Text(), "0");
    // X Start 0 lies inside the major: an internal thread.
    EXPECT_EQ(program.substr(0, program.find("\r\n", 30)),
              "N10 G00 X0.0 Z0.0 M24\r\nN15 G92 X0.4431 Z-1.0 F0.076923");
}

TEST_F(frmLatheThreadTest, ManualDepthOfZeroEmptiesTheAnswerBeforeItsMessage) {
    auto& f = Fill({"0.5", "13", "0.6"});
    f.popSDT.UserPick(kManualSdt);
    f.Field1222.UserType("");
    // Checks that the answer is already empty when the message appears.
    boxes.OnShown([&](const forms::ShownBox&) { EXPECT_EQ(f.fldLT_Ans.Text(), ""); });
    EXPECT_EQ(Calculate(f), "");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"SDT cannot have a zero value."});
}

struct RefusalCase {
    const char* why;
    Thread thread;
    int units;
    const char* zStart;
    const char* message;
};

// The metric major is compared as typed, so 12 against X Start 12 is refused. 25.4 mm converts to
// 1 inch, so X Start 0.999998 is internal but not below the minor diameter.
const RefusalCase kRefusals[] = {
    {"no major", {"", "13", "0.6"}, 0, "0.2", "Error, Major cannot have a zero value."},
    {"no TPU", {"0.5", "abc", "0.6"}, 0, "0.2", "Error, TPU cannot have a zero value."},
    {"a TPU so fine that the pitch is written F0.0",
     {"0.5", "1E7", "0.6"},
     0,
     "0.2",
     "Error, TPU cannot have a zero value."},
    {"Z Start with a letter", {"0.5", "13", "0.6"}, 0, "0.2a", "Invalid data in Z Start field"},
    {"X Start in exponent form", {"0.5", "13", "6E-1"}, 0, "0.2", "Invalid data in X Start field"},
    {"X Start on the major",
     {"0.5", "13", "0.5"},
     0,
     "0.2",
     "Error, Thread size and X start cannot be equal."},
    {"the typed metric major is compared",
     {"12", "1.75", "12"},
     1,
     "0.2",
     "Error, Thread size and X start cannot be equal."},
    {"internal X Start above the minor diameter",
     {"0.5", "13", "0.45"},
     0,
     "0.2",
     "Error, X start must be smaller than the thread's minor diameter."},
    {"internal X Start on the major once converted",
     {"25.4", "1", "0.999998"},
     1,
     "0.2",
     "Error, X start must be smaller than the thread's minor diameter."},
    {"a major of 1E11: the clean-up pass would show a noisy fourth place",
     {"100000000000", "13", "0.6"},
     0,
     "0.2",
     "Error, No solution for the values entered."},
    {"a major whose passes would be written with seventeen digits",
     {"1e16", "13", "0.6"},
     0,
     "0.2",
     "Error, No solution for the values entered."},
};

TEST_F(frmLatheThreadTest, RefusesWithOneMessageAndAnEmptyAnswer) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.why);
        auto& f = Fill(c.thread);
        f.popThdUnits.UserPick(c.units);
        f.fldLT_zstart.UserType(c.zStart);
        boxes.ClearShown();
        // The hook sees an empty answer at message time and is reset after each case.
        boxes.OnShown([&](const forms::ShownBox&) { EXPECT_EQ(f.fldLT_Ans.Text(), ""); });
        EXPECT_EQ(Calculate(f), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        boxes.OnShown(nullptr);
    }
}

// TPU 1.1E-9 gives a pitch of 909090909.090909, still written with six places. TPU 1E-9 gives a
// pitch of a billion, which is refused.
TEST_F(frmLatheThreadTest, WritesThePitchWithItsSixPlacesOnlyBelowABillion) {
    auto& f = Fill({"0.5", "0.0000000011", "0.6"});
    f.popPasses.UserPick(kManualPasses);
    f.fld_passes.UserType("2");
    f.popSDT.UserPick(kManualSdt);
    f.Field1222.UserType("0.01");
    EXPECT_NE(Calculate(f).find(" F909090909.090909\r\n"), std::string::npos);
    f.fldLT_tpu.UserType("0.000000001");
    boxes.ClearShown();
    EXPECT_EQ(Calculate(f), "");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
}

TEST_F(frmLatheThreadTest, RefusesAnExternalDepthPastTheCentreline) {
    // A depth typed in millimetres: the passes would end at X-0.2416.
    auto& f = Fill({"12", "1.75", "0.5"});
    // 12 mm is 0.4724 inches, and less twice 0.357 this gives -0.2416.
    f.popThdUnits.UserPick(1);
    f.popSDT.UserPick(kManualSdt);
    f.Field1222.UserType("0.357");
    boxes.ClearShown();
    EXPECT_EQ(Calculate(f), "");
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Thread depth too large for the major diameter."});
}

TEST_F(frmLatheThreadTest, RefusesAManualDepthBeyondTheRangeOfNumbers) {
    const struct {
        const char* why;
        const char* sdt;
    } kDepths[] = {
        {"turned positive, its fifteen digits lie beyond the range and would read as no depth",
         "-1.7976931348623157e308"},
        {"twice the depth overflows, and the minor diameter with it", "9E+307"},
    };
    // Both depths are typed as manual SDT, and both must be refused with the range message rather
    // than read as no depth.
    for (const auto& c : kDepths) {
        SCOPED_TRACE(c.why);
        auto& f = Fill({"0.5", "13", "0.6"});
        f.popSDT.UserPick(kManualSdt);
        f.Field1222.UserType(c.sdt);
        boxes.ClearShown();
        EXPECT_EQ(Calculate(f), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
    }
}

TEST_F(frmLatheThreadTest, RefusesATypedEntryInAnyList) {
    auto& f = Fill({"0.5", "13", "0.6"});
    for (forms::ComboBox* list : {&f.popThdUnits, &f.popMcode, &f.popSDT, &f.popPasses}) {
        SCOPED_TRACE(list->Name());
        list->UserType("M03");
        boxes.ClearShown();
        EXPECT_EQ(Calculate(f), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Please choose an entry from the list."});
        // Picking entry 0 again restores this list before the next list is typed into.
        list->UserPick(0);
    }
}

// Strip removes each N word and its blank from every line, including the clean-up and closing
// lines.
TEST_F(frmLatheThreadTest, StripTakesOutEveryNWithItsBlank) {
    auto& f = Fill({"0.5", "13", "0.6"});
    f.popPasses.UserPick(kManualPasses);
    f.fld_passes.UserType("2");
    Calculate(f);
    f.Command3.UserClick();
    EXPECT_EQ(
        f.fldLT_Ans.Text(),
        "G00 X0.6 Z0.2 M24\r\nG92 X0.4333 Z-1.0 F0.076923\r\nX0.4056\r\nX0.4056 (CLEAUP PASS)\r\nG00 X? Z?");
}

// Clear All empties every text box, including the pass count and manual depth, but keeps the list
// picks, here manual passes.
TEST_F(frmLatheThreadTest, ClearAllKeepsTheLists) {
    auto& f = Fill({"0.5", "13", "0.6"});
    f.popPasses.UserPick(kManualPasses);
    f.fld_passes.UserType("4");
    Calculate(f);
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.fldLT_Major, &f.fldLT_xstart, &f.fldLT_Ans, &f.fldLT_tpu,
                                      &f.fldLT_zstart, &f.fld_passes, &f.fldLT_zdist, &f.Field1222})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(f.popPasses.ListIndex(), kManualPasses);
}

}  // namespace
