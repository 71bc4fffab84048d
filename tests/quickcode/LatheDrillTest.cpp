/*
 * Drives the lathe drilling form with no screen. Fill picks a drill type and types the nine boxes,
 * Calculate clicks Command1 and reads the answer box, and table-driven tests compare either the
 * whole written program or the single message shown. Chip-break, deep-hole and percentage-peck
 * programs are checked exactly. Programs near the limits of the four written decimal places are
 * checked for feeds that go strictly deeper and end on the typed bottom. Other tests cover box
 * correction, refusals, the block-number ceiling, the Strip and Clear All buttons, and an event
 * loop that runs while pecks are written.
 */
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "forms/Headless.h"
#include "quickcode/LatheDrilling.h"
#include "quickcode/frmLatheDrill.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Raw text for each box, typed as given so that empty strings, signs, letters and tiny values
// reach the form's own correction and checks. The last two feed the percentage-peck boxes.
struct Inputs {
    const char* xStart;
    const char* zStart;
    const char* rPlane;
    const char* chipClear;
    const char* qPeck;
    const char* zDepth;
    const char* feed;
    const char* percent;
    const char* minPeck;
};

// Z Start 0, R plane 0.1, chip clearance 0.05, Q peck 0.4, depth 1, feed 5, percent 50 and minimum
// 0.1. As chip break this pecks to Z-0.4, then Z-0.8, then the 0.2 remainder to Z-1.0.
const Inputs kExample{"1.25", "0", "0.1", "0.05", "0.4", "1", "5", "50", "0.1"};

class frmLatheDrillTest : public HeadlessTest {
  protected:
    // The drill type is picked before any box is typed. All nine boxes are typed on each call, so
    // no table case depends on text left by an earlier one.
    frmLatheDrill& Fill(const Inputs& in, int type) {
        auto& f = TheForm<frmLatheDrill>();
        f.popDrillType.UserPick(type);
        f.fldx_start.UserType(in.xStart);
        f.fldz_start.UserType(in.zStart);
        f.fldr_plane.UserType(in.rPlane);
        f.fld_chipclearance.UserType(in.chipClear);
        f.fldq_peck.UserType(in.qPeck);
        f.fldz_depth.UserType(in.zDepth);
        f.fld_feedrate.UserType(in.feed);
        f.fldPer_peck.UserType(in.percent);
        f.fldMinPeck.UserType(in.minPeck);
        return f;
    }
    // Command1 writes the program. The answer box holds the program on success and is empty after
    // a refusal, as the refusal tests check.
    std::string Calculate(frmLatheDrill& f) {
        f.Command1.UserClick();
        return f.fld_lathe_drill_ans.Text();
    }
};

// The program opens with a rapid to X Start at Z Start plus the R plane (0 + 0.1 = Z0.1), then a
// rapid down to Z Start plus the chip clearance (0 + 0.05 = Z0.05).
const char* const kOpening = "N10 G00 X1.25 Z0.1\r\nN15 Z0.05\r\n";

struct ProgramCase {
    const char* why;
    Inputs in;
    int type;
    std::string moves;  // after the two opening lines
};

// Block numbers step by 5 from N20. Chip break backs off by the clearance after each peck (G01
// Z-0.4, then G00 Z-0.35). Deep hole rapids out to the R plane and back to the clearance above the
// last bottom. Percentage pecks shrink by the percent (0.4, then 0.2) until they are held at the
// minimum 0.1. Every program ends with a rapid to the R plane.
const ProgramCase kPrograms[] = {
    {"chip break: back off by the clearance, then the rest of the depth", kExample, kChipBreak,
     "N20 G01 Z-0.4 F5.0\r\nN25 G00 Z-0.35\r\nN30 G01 Z-0.8 F5.0\r\nN35 G00 Z-0.75\r\nN40 G01 Z-1.0 F5.0\r\n"
     "N45 G00 Z0.1\r\n"},
    {"deep hole: out to the R plane between pecks", kExample, kDeepHole,
     "N20 G01 Z-0.4 F5.0\r\nN25 G00 Z0.1\r\nN30 Z-0.35\r\nN35 G01 Z-0.8 F5.0\r\nN40 G00 Z0.1\r\nN45 "
     "Z-0.75\r\n"
     "N50 G01 Z-1.0 F5.0\r\nN55 G00 Z0.1\r\n"},
    {"percentage pecks 0.4, 0.2, then the minimum 0.1", kExample, kPercentPeck,
     "N20 G01 Z-0.4 F5.0\r\nN25 G00 Z0.1\r\nN30 Z-0.35\r\nN35 G01 Z-0.6 F5.0\r\nN40 G00 Z0.1\r\nN45 "
     "Z-0.55\r\n"
     "N50 G01 Z-0.7 F5.0\r\nN55 G00 Z0.1\r\nN60 Z-0.65\r\nN65 G01 Z-0.8 F5.0\r\nN70 G00 Z0.1\r\nN75 "
     "Z-0.75\r\n"
     "N80 G01 Z-0.9 F5.0\r\nN85 G00 Z0.1\r\nN90 Z-0.85\r\nN95 G01 Z-1.0 F5.0\r\nN100 G00 Z0.1\r\n"},
    {"a depth of whole pecks has no remainder lines",
     {"1.25", "0", "0.1", "0.05", "0.5", "1", "5", "", ""},
     kChipBreak,
     "N20 G01 Z-0.5 F5.0\r\nN25 G00 Z-0.45\r\nN30 G01 Z-1.0 F5.0\r\nN35 G00 Z0.1\r\n"},
    {"one full peck and a remainder",
     {"1.25", "0", "0.1", "0.05", "0.6", "1", "5", "", ""},
     kChipBreak,
     "N20 G01 Z-0.6 F5.0\r\nN25 G00 Z-0.55\r\nN30 G01 Z-1.0 F5.0\r\nN35 G00 Z0.1\r\n"},
    {"a peck deeper than the hole drills it in one: deep hole",
     {"1.25", "0", "0.1", "0.05", "2", "1", "5", "", ""},
     kDeepHole,
     "N20 G01 Z-1.0 F5.0\r\nN25 G00 Z0.1\r\n"},
    {"a peck deeper than the hole drills it in one: percentage",
     {"1.25", "0", "0.1", "0.05", "2", "1", "5", "50", "0.1"},
     kPercentPeck,
     "N20 G01 Z-1.0 F5.0\r\nN25 G00 Z0.1\r\n"},
    {"a minimum equal to Q Peck drills equal pecks",
     {"1.25", "0", "0.1", "0.05", "0.5", "1", "5", "50", "0.5"},
     kPercentPeck,
     "N20 G01 Z-0.5 F5.0\r\nN25 G00 Z0.1\r\nN30 Z-0.45\r\nN35 G01 Z-1.0 F5.0\r\nN40 G00 Z0.1\r\n"},
};

// Each case also expects that no message box appeared, so a valid program is written silently.
// SCOPED_TRACE names the failing case by its description.
TEST_F(frmLatheDrillTest, WritesEachDrillType) {
    for (const ProgramCase& c : kPrograms) {
        SCOPED_TRACE(c.why);
        // The whole program must match the shared opening plus the case's moves, character for
        // character, including every CRLF.
        EXPECT_EQ(Calculate(Fill(c.in, c.type)), kOpening + c.moves);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// The depths the program feeds to, in order, as written.
std::vector<double> FedDepths(const std::string& program) {
    // Collects every number after "G01 Z" in order, so the limit tests can check the feed depths
    // without pinning the exact text.
    std::vector<double> depths;
    const std::string feed = "G01 Z";
    // Each search restarts at at + 1, so the feed word just found is skipped and the next one is
    // located.
    for (std::size_t at = program.find(feed); at != std::string::npos; at = program.find(feed, at + 1)) {
        const std::size_t from = at + feed.size();
        // The number runs up to the next blank, which comes before the F word on every G01 line.
        // If no blank followed, find would return npos, and substr would take the rest of the
        // program.
        depths.push_back(ParseLeadingNumber(program.substr(from, program.find(' ', from) - from)));
    }
    return depths;
}

// Programs at the limits of the four places written: every feed goes deeper than the one before, the
// first below the face as written, the last on the bottom as written; where the program is given, it
// is written exactly so.
struct LimitCase {
    const char* why;
    Inputs in;
    int type;
    double face, bottom;  // as written
    const char* program;  // nullptr where only the depths are checked
};

const LimitCase kProgramsAtTheLimits[] = {
    {"full pecks that miss the depth by 1.1E-16 leave no peck of zero length",
     {"1.25", "0", "0.1", "0.05", "0.3", "0.9", "0.004", "", ""},
     kChipBreak,
     0,
     -0.9,
     "N10 G00 X1.25 Z0.1\r\nN15 Z0.05\r\nN20 G01 Z-0.3 F0.004\r\nN25 G00 Z-0.25\r\nN30 G01 Z-0.6 F0.004\r\n"
     "N35 G00 Z-0.55\r\nN40 G01 Z-0.9 F0.004\r\nN45 G00 Z0.1\r\n"},
    {"pecks from Z Start 1 end at the typed bottom, Z0.0 and not Z-0.0",
     {"1.25", "1", "0.1", "0.02", "0.3", "1", "0.005", "", ""},
     kChipBreak,
     1,
     0,
     "N10 G00 X1.25 Z1.1\r\nN15 Z1.02\r\nN20 G01 Z0.7 F0.005\r\nN25 G00 Z0.72\r\nN30 G01 Z0.4 F0.005\r\n"
     "N35 G00 Z0.42\r\nN40 G01 Z0.1 F0.005\r\nN45 G00 Z0.12\r\nN50 G01 Z0.0 F0.005\r\nN55 G00 Z1.1\r\n"},
    {"pecks of half the written 0.0001 leave out a feed to a depth already reached",
     {"0", "0", ".1", ".05", ".00005", ".0002", "5", "", ""},
     kChipBreak,
     0,
     -0.0002,
     "N10 G00 X0.0 Z0.1\r\nN15 Z0.05\r\nN20 G01 Z-0.0001 F5.0\r\nN25 G00 Z0.05\r\nN30 G01 Z-0.0002 F5.0\r\n"
     "N35 G00 Z0.1\r\n"},
    {"pecks near 1E11 are Z Start less k pecks: eight feeds, the eighth already on the bottom .99917",
     {"0", "99999999999", ".1", ".01", ".0001", ".00083", "5", "", ""},
     kChipBreak,
     99999999999,
     99999999998.9992,
     "N10 G00 X0.0 Z99999999999.1\r\nN15 Z99999999999.01\r\nN20 G01 Z99999999998.9999 F5.0\r\n"
     "N25 G00 Z99999999999.0099\r\nN30 G01 Z99999999998.9998 F5.0\r\nN35 G00 Z99999999999.0098\r\n"
     "N40 G01 Z99999999998.9997 F5.0\r\nN45 G00 Z99999999999.0097\r\nN50 G01 Z99999999998.9996 F5.0\r\n"
     "N55 G00 Z99999999999.0096\r\nN60 G01 Z99999999998.9995 F5.0\r\nN65 G00 Z99999999999.0095\r\n"
     "N70 G01 Z99999999998.9994 F5.0\r\nN75 G00 Z99999999999.0094\r\nN80 G01 Z99999999998.9993 F5.0\r\n"
     "N85 G00 Z99999999999.0093\r\nN90 G01 Z99999999998.9992 F5.0\r\nN95 G00 Z99999999999.1\r\n"},
    {"a first peck written at the face cuts nothing and is left out",
     {"0", ".00002", ".1", ".01", ".00005", ".0001", "5", "", ""},
     kChipBreak,
     0,
     -0.0001,
     "N10 G00 X0.0 Z0.1\r\nN15 Z0.01\r\nN20 G01 Z-0.0001 F5.0\r\nN25 G00 Z0.1\r\n"},
    {"a first peck at the face of Z Start 12345678901.2345 is left out",
     {"0", "12345678901.2345", ".1", ".01", ".00005", ".0001", "5", "", ""},
     kChipBreak,
     12345678901.2345,
     12345678901.2344,
     "N10 G00 X0.0 Z12345678901.3345\r\nN15 Z12345678901.2445\r\nN20 G01 Z12345678901.2344 F5.0\r\n"
     "N25 G00 Z12345678901.3345\r\n"},
    {"a first peck at the face of Z Start 24002503199 is left out",
     {"0", "24002503199", ".1", ".01", ".00005", ".0001", "5", "", ""},
     kChipBreak,
     24002503199,
     24002503198.9999,
     "N10 G00 X0.0 Z24002503199.1\r\nN15 Z24002503199.01\r\nN20 G01 Z24002503198.9999 F5.0\r\n"
     "N25 G00 Z24002503199.1\r\n"},
    {"a Z Start just below 1E11 keeps its four places",
     {"1", "99999999999.9", ".02", ".01", ".05", ".05", "5", "", ""},
     kChipBreak,
     99999999999.9,
     99999999999.85,
     "N10 G00 X1.0 Z99999999999.92\r\nN15 Z99999999999.91\r\nN20 G01 Z99999999999.85 F5.0\r\n"
     "N25 G00 Z99999999999.92\r\n"},
    {"percentage pecks near 1E11 summed from Z Start: none below the bottom .9913",
     {"0", "99999999999", ".1", ".01", ".001", ".00873", "5", "75", ".0001"},
     kPercentPeck,
     99999999999,
     99999999998.9913,
     nullptr},
    {"deep-hole pecks near 1E11",
     {"0", "99999999999", ".1", ".01", ".0001", ".00083", "5", "", ""},
     kDeepHole,
     99999999999,
     99999999998.9992,
     nullptr},
    {"percentage pecks from a face written as zero",
     {"0", ".00002", ".1", ".01", ".00005", ".0003", "5", "50", ".00005"},
     kPercentPeck,
     0,
     -0.0003,
     nullptr},
    {"deep-hole pecks of half a written place from Z Start 12345678901.2345",
     {"0", "12345678901.2345", ".1", ".01", ".00005", ".0003", "5", "", ""},
     kDeepHole,
     12345678901.2345,
     12345678901.2342,
     nullptr},
};

// For each case the program must be nonempty, have its first feed below the face, have each feed
// strictly deeper than the one before, and have its last feed exactly on the bottom.
TEST_F(frmLatheDrillTest, FeedsDeeperEachTimeAndEndsExactlyAtTheTypedBottom) {
    for (const LimitCase& c : kProgramsAtTheLimits) {
        SCOPED_TRACE(c.why);
        // The shown boxes are cleared per case, so the empty check sees only this case's messages.
        boxes.ClearShown();
        if (c.type == kPercentPeck) boxes.QueueAnswer(6);  // a minimum peck below .03
        const std::string program = Calculate(Fill(c.in, c.type));
        // Only pinned programs also require that no box was shown. The percentage cases answer a
        // verification box, and their exact text is not pinned.
        if (c.program != nullptr) {
            EXPECT_EQ(program, c.program);
            EXPECT_TRUE(boxes.Shown().empty());
        }
        const std::vector<double> depths = FedDepths(program);
        // ASSERT ends the case before front() and back() could read an empty vector.
        ASSERT_FALSE(depths.empty());
        EXPECT_LT(depths.front(), c.face);
        // Strict less-than rejects a repeated feed to a depth already reached as well as a
        // shallower one.
        for (std::size_t i = 1; i < depths.size(); ++i) EXPECT_LT(depths[i], depths[i - 1]) << "feed " << i;
        // This is exact double equality: the parsed last feed must equal the literal bottom, so a
        // result one rounding step off fails.
        EXPECT_EQ(depths.back(), c.bottom);
    }
}

// Picking deep hole after percentage hides the percentage boxes and their labels and also empties
// the minimum and percent text.
TEST_F(frmLatheDrillTest, ShowsThePercentageBoxesOnlyForPercentagePecks) {
    auto& f = Fill(kExample, kPercentPeck);
    EXPECT_TRUE(f.fldMinPeck.Visible());
    EXPECT_TRUE(f.Label1189.Visible());
    f.popDrillType.UserPick(kDeepHole);
    EXPECT_FALSE(f.fldPer_peck.Visible());
    EXPECT_FALSE(f.Label1186.Visible());
    EXPECT_EQ(f.fldMinPeck.Text(), "");
    EXPECT_EQ(f.fldPer_peck.Text(), "");
}

// Correction shows in the boxes even though the program is then refused. Negatives lose their sign
// and leading zero (-0.1 becomes .1, -0.05 becomes .05), the depth and feed lose their minus, and
// empty X and Z Start become 0.
TEST_F(frmLatheDrillTest, CorrectsTheBoxesBeforeWriting) {
    auto& f = Fill({"", "", "-0.1", "", "0.4", "-1", "-5", "50", "-0.05"}, kPercentPeck);
    f.fld_chipclearance.UserType("");
    boxes.QueueAnswer(6);
    Calculate(f);
    EXPECT_EQ(f.fldx_start.Text(), "0");
    EXPECT_EQ(f.fldz_start.Text(), "0");
    EXPECT_EQ(f.fldr_plane.Text(), ".1");
    EXPECT_EQ(f.fldz_depth.Text(), "1");
    EXPECT_EQ(f.fld_feedrate.Text(), "5");
    EXPECT_EQ(f.fldMinPeck.Text(), ".05");
    // The empty chip clearance became 0 and is then refused: every return would land on the bottom.
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, Chip Clear cannot have a zero value."});
}

// A negative X Start is written as typed. The feed "5abc" is read by its leading number and
// written F5.0, while letters in X Start are refused (see kRefusals).
TEST_F(frmLatheDrillTest, KeepsANegativeXStartAndAFeedWithTrailingLetters) {
    auto& f = Fill(kExample, kChipBreak);
    f.fldx_start.UserType("-1.5");
    f.fld_feedrate.UserType("5abc");
    const std::string program = Calculate(f);
    EXPECT_EQ(program.substr(0, program.find("\r\n")), "N10 G00 X-1.5 Z0.1");
    EXPECT_NE(program.find("N20 G01 Z-0.4 F5.0\r\n"), std::string::npos);
}

struct RefusalCase {
    const char* why;
    Inputs in;
    int type;
    const char* message;
};

// Where two boxes are bad, order matters: the R plane is checked before the depth, and the feed
// before the chip clearance. A value under half the fourth place counts as zero because it would
// be written as 0.0, as with a peck of 0.00004. A depth of 1638 in pecks of 0.5 gives 3276
// chip-break pecks, and their last block would pass N32767.
const RefusalCase kRefusals[] = {
    {"X Start with letters",
     {"1.5abc", "0", "0.1", "0.05", "0.4", "1", "5", "", ""},
     kChipBreak,
     "Invalid data in X Start field"},
    {"Chip Clear with a plus",
     {"1", "0", "0.1", "+0.05", "0.4", "1", "5", "", ""},
     kChipBreak,
     "Invalid data in Chip Clear Start field"},
    {"Z Start with two points",
     {"1", "0.1.", "0.1", "0.05", "0.4", "1", "5", "", ""},
     kChipBreak,
     "Invalid data in Z Start field"},
    {"no R plane, checked before the depth",
     {"1", "0", "", "0.05", "0.4", "", "5", "", ""},
     kChipBreak,
     "Error, R Plane cannot have a zero value."},
    {"no depth",
     {"1", "0", "0.1", "0.05", "0.4", "0", "5", "", ""},
     kDeepHole,
     "Error, Z depth cannot have a zero value."},
    {"no peck",
     {"1", "0", "0.1", "0.05", "", "1", "5", "", ""},
     kDeepHole,
     "Error, peck cannot have a zero value."},
    {"pecks written as Z0.0 each",
     {"1", "0", "0.1", "0.05", "0.00004", "0.001", "5", "", ""},
     kDeepHole,
     "Error, peck cannot have a zero value."},
    {"a clearance written as none",
     {"1", "0", "0.1", "0.00004", "0.4", "1", "5", "", ""},
     kChipBreak,
     "Error, Chip Clear cannot have a zero value."},
    {"a minimum peck written as none",
     {"1", "0", "0.1", "0.05", "0.4", "1", "5", "50", "0.00004"},
     kPercentPeck,
     "Error, Minimum peck value must be greater than zero."},
    {"a feed written as F0.0",
     {"1", "0", "0.1", "0.05", "0.4", "1", "0.00004", "", ""},
     kChipBreak,
     "Error, feedrate should not have a zero value."},
    {"no chip clearance, checked after the feed",
     {"1", "0", "0.1", "0", "0.4", "1", "5", "", ""},
     kChipBreak,
     "Error, Chip Clear cannot have a zero value."},
    {"no minimum peck",
     {"1", "0", "0.1", "0.05", "0.4", "1", "5", "50", ""},
     kPercentPeck,
     "Error, Minimum peck value must be greater than zero."},
    {"a percentage below half",
     {"1", "0", "0.1", "0.05", "0.4", "1", "5", "49.9", "0.1"},
     kPercentPeck,
     "Error, Percent peck value must be 50% or greater."},
    {"a minimum above Q Peck",
     {"1", "0", "0.1", "0.05", "0.4", "1", "5", "50", "0.5"},
     kPercentPeck,
     "Error, Minimum peck cannot be greater than Q Peck."},
    {"block numbers past 32767: 3276 chip-break pecks",
     {"1", "0", "0.1", "0.05", "0.5", "1638", "5", "", ""},
     kChipBreak,
     "Error, Too many pecks for one program."},
    {"a million deep-hole pecks",
     {"1", "0", "0.1", "0.05", "0.0001", "100", "5", "", ""},
     kDeepHole,
     "Error, Too many pecks for one program."},
    {"a tiny minimum peck",
     {"1", "0", "0.1", "0.05", "0.4", "100", "5", "50", "0.031"},
     kPercentPeck,
     "Error, Too many pecks for one program."},
    {"pecks beyond the range of numbers",
     {"1", "0", "0.1", "0.05", "0.001", "1E308", "5", "", ""},
     kChipBreak,
     "Error, No solution for the values entered."},
    {"a bottom written at the face, Z0.0, drills nothing",
     {"1", ".00002", "0.1", "0.05", ".00005", ".00005", "5", "", ""},
     kChipBreak,
     "Error, Z depth cannot have a zero value."},
    {"a percentage whose next peck leaves the range of numbers",
     {"1", "0", "0.1", "0.05", "2", "3", "5", "1E308", "0.1"},
     kPercentPeck,
     "Error, No solution for the values entered."},
    {"an R plane whose sign-turned text lies beyond the range of numbers",
     {"1", "0", "-1.7976931348623157e308", "0.05", "0.4", "1", "5", "", ""},
     kChipBreak,
     "Error, No solution for the values entered."},
    {"a retract written onto the peck bottom, G01 Z-0.1 then G00 Z-0.1, clears no chips",
     {"1", "0", "0.1", "0.00005", "0.1", "1", "5", "", ""},
     kChipBreak,
     "Error, Chip Clear cannot have a zero value."},
    {"a Z Start of 1E14 would write one Z word throughout and drill nothing",
     {"1", "99999999999999.9", ".02", ".01", ".05", ".05", "5", "", ""},
     kChipBreak,
     "Error, No solution for the values entered."},
    {"a Z Start whose words would show seventeen digits",
     {"1", "1000000000000000", "0.1", "0.05", "0.4", "1", "5", "", ""},
     kDeepHole,
     "Error, No solution for the values entered."},
};

// The OnShown hook checks that the answer is already empty when the message appears, not just
// afterwards. It is reset at the end of each case so it cannot fire in later ones.
TEST_F(frmLatheDrillTest, RefusesWithOneMessageAndAnEmptyAnswer) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        auto& f = Fill(c.in, c.type);
        boxes.OnShown([&](const forms::ShownBox&) { EXPECT_EQ(f.fld_lathe_drill_ans.Text(), ""); });
        EXPECT_EQ(Calculate(f), "");
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message});
        boxes.OnShown(nullptr);
    }
}

TEST_F(frmLatheDrillTest, LastBlockWithinTheLimitIsWritten) {
    // 3275 pecks: 6550 chip-break lines after the opening two, the last one N32765.
    const std::string program =
        Calculate(Fill({"1", "0", "0.1", "0.05", "0.5", "1637.5", "5", "", ""}, kChipBreak));
    // rfind("N") finds the last block, the rapid back to the R plane, at N32765, the highest block
    // reached within the limit.
    EXPECT_EQ(program.substr(program.rfind("N")), "N32765 G00 Z0.1\r\n");
    EXPECT_TRUE(boxes.Shown().empty());
}

// Text typed into the drill-type list, instead of a picked entry, is refused with the list message
// and no program.
TEST_F(frmLatheDrillTest, ATypedDrillTypeIsRefused) {
    auto& f = Fill(kExample, kChipBreak);
    f.popDrillType.UserType("Spot");
    EXPECT_EQ(Calculate(f), "");
    EXPECT_EQ(LastPrompt(), "Error, Please choose an entry from the list.");
}

// Answering 7 to the verification box leaves the answer empty. Queuing 6 and calculating again
// writes the program, so the question is asked on each click.
TEST_F(frmLatheDrillTest, AsksBeforeAMinimumPeckBelowThirtyThou) {
    auto& f = Fill({"1.25", "0", "0.1", "0.05", "0.4", "1", "5", "50", "0.02"}, kPercentPeck);
    boxes.QueueAnswer(7);
    EXPECT_EQ(Calculate(f), "");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "Verification");
    EXPECT_EQ(boxes.Shown()[0].flags, 52);
    EXPECT_EQ(boxes.Shown()[0].prompt, "Minimum peck value is less than .03, is this correct?");
    boxes.QueueAnswer(6);
    EXPECT_EQ(Calculate(f).substr(0, 18), "N10 G00 X1.25 Z0.1");
}

// Strip (Command3) removes each N word with its following blank and leaves the moves themselves
// unchanged.
TEST_F(frmLatheDrillTest, StripTakesOutTheBlockNumbers) {
    auto& f = Fill(kExample, kPercentPeck);
    Calculate(f);
    f.Command3.UserClick();
    EXPECT_EQ(
        f.fld_lathe_drill_ans.Text(),
        "G00 X1.25 Z0.1\r\nZ0.05\r\nG01 Z-0.4 F5.0\r\nG00 Z0.1\r\nZ-0.35\r\nG01 Z-0.6 F5.0\r\nG00 Z0.1\r\n"
        "Z-0.55\r\nG01 Z-0.7 F5.0\r\nG00 Z0.1\r\nZ-0.65\r\nG01 Z-0.8 F5.0\r\nG00 Z0.1\r\nZ-0.75\r\n"
        "G01 Z-0.9 F5.0\r\nG00 Z0.1\r\nZ-0.85\r\nG01 Z-1.0 F5.0\r\nG00 Z0.1\r\n");
}

// Clear All (Command2) empties the input boxes and the answer but leaves the drill-type list on
// deep hole.
TEST_F(frmLatheDrillTest, ClearAllKeepsTheDrillType) {
    auto& f = Fill(kExample, kDeepHole);
    Calculate(f);
    f.Command2.UserClick();
    for (const forms::TextBox* box :
         {&f.fldq_peck, &f.fldr_plane, &f.fldz_depth, &f.fldx_start, &f.fldz_start, &f.fld_feedrate,
          &f.fld_chipclearance, &f.fld_lathe_drill_ans})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(f.popDrillType.ListIndex(), kDeepHole);
}

// An event loop on which the user acts while the program is being written.
class ActingLoop : public forms::ManualEventLoop {
  public:
    // Run on each call of ProcessPendingEvents, so a test can act on the form in the middle of
    // writing.
    std::function<void()> act;
    // Counts calls to ProcessPendingEvents. The tests below expect one call per peck.
    int pecks = 0;
    void ProcessPendingEvents() override {
        ++pecks;
        if (act) act();
    }
};

class frmLatheDrillLoopTest : public frmLatheDrillTest {
  protected:
    // Installs the acting loop for this fixture. The destructor puts back the fixture's own loop
    // so that later tests see it.
    frmLatheDrillLoopTest() { forms::InstallEventLoop(&acting); }
    ~frmLatheDrillLoopTest() override { forms::InstallEventLoop(&loop); }
    ActingLoop acting;
};

TEST_F(frmLatheDrillLoopTest, LetsTheDesktopRunOncePerPeckAndIgnoresTheButtonsMeanwhile) {
    auto& f = Fill(kExample, kPercentPeck);
    // On every peck this clicks Clear All, Strip and Calculate. The program still comes out whole
    // and Q Peck keeps 0.4, so these clicks change nothing while writing.
    acting.act = [&] {
        f.Command2.UserClick();
        f.Command3.UserClick();
        f.Command1.UserClick();
    };
    const std::string program = Calculate(f);
    // Six pecks for the example: percentage feeds to Z-0.4, -0.6, -0.7, -0.8, -0.9 and -1.0.
    EXPECT_EQ(acting.pecks, 6);
    EXPECT_EQ(program.substr(0, 18), "N10 G00 X1.25 Z0.1");
    EXPECT_EQ(f.fldq_peck.Text(), "0.4");
}

TEST_F(frmLatheDrillLoopTest, ClosingTheWindowStopsTheProgramWithNothingWritten) {
    forms::HandlerScope keepsTheClosedWindowForInspection;
    auto& f = Fill(kExample, kChipBreak);
    acting.act = [&] {
        // Unloading the form on the second peck stops writing. No third peck runs, and the answer
        // keeps its interim "Calculating..." text.
        if (acting.pecks == 2) UnloadForm(f);
    };
    f.Command1.UserClick();
    EXPECT_FALSE(forms::IsLoaded(&f));
    EXPECT_EQ(acting.pecks, 2);
    EXPECT_EQ(f.fld_lathe_drill_ans.Text(), "Calculating...");
}

}  // namespace
