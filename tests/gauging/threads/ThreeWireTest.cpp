/*
 * Tests the three-wire thread measurement window. popTypThd picks one of seven thread forms, and
 * popFindThd picks what to find: the measurement over wires, the pitch diameter, or the basic
 * measurement from the major diameter. Enter sets both lists and the three entries without
 * pressing anything, so a test can still change the metric and pitch switches. Calculate also
 * presses the calculate button and returns the answer box, which holds an inch line and a
 * millimetre line. Other tests cover the wire-size question, answered by a queued kYes or kNo, and
 * the best-wire and thread-depth buttons. They also cover which refusals keep the answer box and
 * which empty it.
 */
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "gauging/threads/ThreeWire.h"
#include "gauging/threads/frmThreeWire.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Answer codes queued for the wire-size question: kYes lets the calculation go on, and kNo leaves
// the answer box empty.
constexpr int kYes = 6;
constexpr int kNo = 7;

class frmThreeWireTest : public HeadlessTest {
  protected:
    frmThreeWire& Window() { return TheForm<frmThreeWire>(); }

    // Types the three entries and picks the form and mode, as the user does before Calculate.
    frmThreeWire& Enter(int form, int mode, const char* first, const char* wire, const char* third) {
        frmThreeWire& f = Window();
        f.popTypThd.UserPick(form);
        f.popFindThd.UserPick(mode);
        f.txtTPI.UserType(first);
        f.txtWireSize.UserType(wire);
        f.txtPitchOrOverWire.UserType(third);
        return f;
    }

    std::string Calculate(int form, int mode, const char* first, const char* wire, const char* third) {
        frmThreeWire& f = Enter(form, mode, first, wire, third);
        f.Command1.UserClick();
        return f.txtTWans.Text();
    }
};

TEST_F(frmThreeWireTest, OpensOnTheFirstFormFindingThePitchDiameter) {
    frmThreeWire& f = Window();
    EXPECT_EQ(f.popTypThd.ListIndex(), kAnsu);
    EXPECT_EQ(f.popFindThd.ListIndex(), kFindPitchDia);
    EXPECT_EQ(f.txtMultiThd.Caption(), "Meas. Over Wires");
    EXPECT_EQ(f.Label1571.Caption(), "TPI");
    // The count is asserted first so that the List reads below stay inside the list.
    ASSERT_EQ(f.popTypThd.ListCount(), 7);
    const std::string degree = CharFromCode(176);
    EXPECT_EQ(f.popTypThd.List(0), "ANSU (60" + degree + ")");
    EXPECT_EQ(f.popTypThd.List(4), "L" + CharFromCode(246) + "wenherz (53" + degree + " 8')");
    EXPECT_EQ(f.popTypThd.List(5), "British Assoc. (47" + degree + " 30')");
}

TEST_F(frmThreeWireTest, CaptionsFollowTheFindModeAndThePitchSwitch) {
    frmThreeWire& f = Window();
    // The label beside the third entry names the value that must be given, so it follows the find
    // mode but not the thread form.
    f.popFindThd.UserPick(kFindOverWires);
    EXPECT_EQ(f.txtMultiThd.Caption(), "Pitch Dia.");
    f.popFindThd.UserPick(kFindBasicOverWires);
    EXPECT_EQ(f.txtMultiThd.Caption(), "Major Dia.");
    f.popTypThd.UserPick(kAcme);
    EXPECT_EQ(f.txtMultiThd.Caption(), "Major Dia.");
    f.chkPitch.UserClick();
    EXPECT_EQ(f.Label1571.Caption(), "Pitch");
    f.chkPitch.UserClick();
    EXPECT_EQ(f.Label1571.Caption(), "TPI");
}

struct FormulaCase {
    const char* why;
    int form;
    int mode;
    const char* answer;
};

// 20 TPI, wire .0289 (inside every form's limits), third entry .2175; worked by hand from the handbook
// constants. Equal lines for ANSU, Sharp V and ISO are the same constants, not a slip.
const FormulaCase kFormulas[] = {
    {"ANSU over wires from the pitch diameter", kAnsu, kFindOverWires, "Over Wire=  .2609\r\n [ 6.6269 mm]"},
    {"ANSU pitch diameter from a measurement", kAnsu, kFindPitchDia, "Pitch Dia.=  .1741\r\n [ 4.4221 mm]"},
    {"ANSU basic measurement from the major diameter", kAnsu, kFindBasicOverWires,
     "Basic Meas O/W=  .2284\r\n [ 5.8014 mm]"},
    {"Whitworth over wires", kWhitworth, kFindOverWires, "Over Wire=  .261\r\n [ 6.6294 mm]"},
    {"Whitworth pitch diameter", kWhitworth, kFindPitchDia, "Pitch Dia.=  .174\r\n [ 4.4196 mm]"},
    {"Whitworth basic", kWhitworth, kFindBasicOverWires, "Basic Meas O/W=  .2289\r\n [ 5.8141 mm]"},
    {"Sharp V over wires", kSharpV, kFindOverWires, "Over Wire=  .2609\r\n [ 6.6269 mm]"},
    {"Sharp V pitch diameter", kSharpV, kFindPitchDia, "Pitch Dia.=  .1741\r\n [ 4.4221 mm]"},
    {"Sharp V basic takes the full V depth", kSharpV, kFindBasicOverWires,
     "Basic Meas O/W=  .2176\r\n [ 5.527 mm]"},
    {"Acme over wires", kAcme, kFindOverWires, "Over Wire=  .2652\r\n [ 6.7361 mm]"},
    {"Acme pitch diameter", kAcme, kFindPitchDia, "Pitch Dia.=  .1698\r\n [ 4.3129 mm]"},
    {"Acme basic", kAcme, kFindBasicOverWires, "Basic Meas O/W=  .2402\r\n [ 6.1011 mm]"},
    {"Lowenherz works in mm: inches to 4 places first", kLowenherz, kFindOverWires,
     "Over Wire=  .261\r\n [ 6.6299 mm]"},
    {"Lowenherz pitch diameter", kLowenherz, kFindPitchDia, "Pitch Dia.=  .174\r\n [ 4.4191 mm]"},
    {"Lowenherz basic", kLowenherz, kFindBasicOverWires, "Basic Meas O/W=  .2235\r\n [ 5.6774 mm]"},
    {"British Association over wires", kBritishAssoc, kFindOverWires, "Over Wire=  .2613\r\n [ 6.638 mm]"},
    {"British Association pitch diameter", kBritishAssoc, kFindPitchDia,
     "Pitch Dia.=  .1737\r\n [ 4.411 mm]"},
    {"British Association basic", kBritishAssoc, kFindBasicOverWires,
     "Basic Meas O/W=  .2313\r\n [ 5.876 mm]"},
    {"ISO metric computes as ANSU", kIsoMetric, kFindOverWires, "Over Wire=  .2609\r\n [ 6.6269 mm]"},
    {"ISO metric pitch diameter", kIsoMetric, kFindPitchDia, "Pitch Dia.=  .1741\r\n [ 4.4221 mm]"},
    {"ISO metric basic", kIsoMetric, kFindBasicOverWires, "Basic Meas O/W=  .2284\r\n [ 5.8014 mm]"},
};

TEST_F(frmThreeWireTest, EachFormInEachModeGivesInchAndMillimetreLines) {
    for (const FormulaCase& c : kFormulas) {
        SCOPED_TRACE(c.why);
        // For ANSU the expected lines fit M = E + 3w − .866 / n, giving .2175 + .0867 − .0433 =
        // .2609, and back again E = .2175 − .0867 + .0433 = .1741. The basic row takes 1.5155 / n
        // instead: .2175 − .0758 + .0867 = .2284. The millimetre line is the rounded inch figure
        // times 25.4, so .2609 × 25.4 = 6.6269 to four places.
        EXPECT_EQ(Calculate(c.form, c.mode, "20", ".0289", ".2175"), c.answer);
    }
    // No row in the table falls outside its form's wire limits, so no question is asked.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(frmThreeWireTest, MillimetreFormsRoundTheMillimetresToTheSetting) {
    // Lowenherz keeps its inch line at four places (.261) and gives six places in millimetres.
    // ANSU does the reverse: six places in inches (.260898), while its millimetre line, .260898 ×
    // 25.4 = 6.6268, stays at four.
    gDecPlace = 6;
    EXPECT_EQ(Calculate(kLowenherz, kFindOverWires, "20", ".0289", ".2175"),
              "Over Wire=  .261\r\n [ 6.629874 mm]");
    EXPECT_EQ(Calculate(kAnsu, kFindOverWires, "20", ".0289", ".2175"),
              "Over Wire=  .260898\r\n [ 6.6268 mm]");
}

struct SwitchCase {
    const char* why;
    bool metric;
    bool pitch;
    int form;
    const char* first;
    const char* wire;
    const char* third;
    const char* answer;
};

const SwitchCase kSwitches[] = {
    {"a pitch in inches is turned into threads per inch", false, true, kAnsu, ".05", ".0289", ".2175",
     "Over Wire=  .2609\r\n [ 6.6269 mm]"},
    // 0.734 mm and 5.5245 mm are .0289 and .2175 inch to within the 0.03937 factor.
    {"metric lengths with threads per inch: the count is not scaled", true, false, kAnsu, "20", ".734",
     "5.5245", "Over Wire=  .2609\r\n [ 6.6269 mm]"},
    {"a metric pitch becomes inches by 0.03937", true, true, kIsoMetric, "1.5", ".866", "14.701",
     "Over Wire=  .6299\r\n [ 15.9995 mm]"},
    {"a 1 mm pitch reaches the mm formulas as 0.999998 mm", true, true, kLowenherz, "1", ".6", "10",
     "Over Wire=  .4308\r\n [ 10.9415 mm]"},
};

TEST_F(frmThreeWireTest, MetricAndPitchSwitchesConvertOnlyWhatTheyMust) {
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.why);
        frmThreeWire& f = Enter(c.form, kFindOverWires, c.first, c.wire, c.third);
        // The switches are set after Enter and before the click, so both lists and all entries are
        // already in place. A .05 inch pitch is 1 / .05 = 20 TPI, which matches the ANSU answer. A
        // 1 mm pitch times .03937 is .03937 inch, and that times 25.4 gives the 0.999998 mm named
        // in the Lowenherz row.
        f.chkTWMet.SetValue(c.metric ? 1 : 0);
        f.chkPitch.SetValue(c.pitch ? 1 : 0);
        f.Command1.UserClick();
        EXPECT_EQ(f.txtTWans.Text(), c.answer);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

struct WireLimitCase {
    const char* why;
    int form;
    const char* tpi;
    const char* wire;
    bool asked;
};

const WireLimitCase kWireLimits[] = {
    {"exactly the largest wire .9/n fits", kAnsu, "20", ".045", false},
    {"just above the largest wire", kAnsu, "20", ".04501", true},
    {"exactly the smallest wire, a limit computed a hair above .028", kAnsu, "20", ".028", false},
    {"just below the smallest wire", kAnsu, "20", ".02799", true},
    {"Whitworth's own largest wire .76/n", kWhitworth, "20", ".0381", true},
    {"a mm form compares millimetres", kBritishAssoc, "20", ".0249", true},
    {"a negative count makes every wire too large", kAnsu, "-20", ".0289", true},
};

TEST_F(frmThreeWireTest, AWireOutsideTheFormsLimitsIsQuestioned) {
    for (const WireLimitCase& c : kWireLimits) {
        SCOPED_TRACE(c.why);
        boxes.ClearShown();
        // Only a row that expects the question queues kYes, so its calculation can go on; a row
        // that expects none queues nothing.
        if (c.asked) boxes.QueueAnswer(kYes);
        Calculate(c.form, kFindOverWires, c.tpi, c.wire, ".2175");
        // The ANSU limits at 20 TPI are .045 and .028, so .04501 and .02799 just miss them. The
        // ASSERT stops a row whose box count is wrong before Shown()[0] is read.
        ASSERT_EQ(boxes.Shown().size(), c.asked ? 1u : 0u);
        if (!c.asked) continue;
        EXPECT_EQ(boxes.Shown()[0].title, "Incorrect wire size");
        EXPECT_EQ(boxes.Shown()[0].flags, 52);
        EXPECT_EQ(boxes.Shown()[0].prompt,
                  "You have entered an invalid wire size for the data entered, continue?");
    }
}

TEST_F(frmThreeWireTest, YesComputesAndNoEmptiesTheAnswerBox) {
    // The same over-limit wire .05 is computed on kYes, giving .2175 + 3 × .05 − .0433 = .3242,
    // and refused on kNo, which empties the box.
    boxes.QueueAnswer(kYes);
    EXPECT_EQ(Calculate(kAnsu, kFindOverWires, "20", ".05", ".2175"), "Over Wire=  .3242\r\n [ 8.2347 mm]");
    boxes.QueueAnswer(kNo);
    EXPECT_EQ(Calculate(kAnsu, kFindOverWires, "20", ".05", ".2175"), "");
}

TEST_F(frmThreeWireTest, AZeroEntryChangesNothing) {
    frmThreeWire& f = Window();
    Calculate(kAnsu, kFindOverWires, "20", ".0289", ".2175");
    // Empty and non-numeric text read as 0, just like a typed 0. This check keeps the earlier
    // answer, unlike the list and no-solution refusals below, which empty it.
    for (const char* blank : {"", "abc", "0"}) {
        SCOPED_TRACE(blank);
        f.txtWireSize.UserType(blank);
        f.Command1.UserClick();
        EXPECT_EQ(LastPrompt(), "Error, Please fill all three data fields with values greater than zero.");
        EXPECT_EQ(f.txtTWans.Text(), "Over Wire=  .2609\r\n [ 6.6269 mm]");
    }
}

// Text typed over a list names no entry: nothing is computed, not even the wire question, and no
// earlier answer stays beside it.
TEST_F(frmThreeWireTest, TypedTextInAListIsRefusedBeforeTheWireQuestion) {
    for (forms::ComboBox* list : {&Window().popTypThd, &Window().popFindThd}) {
        SCOPED_TRACE(list->Name());
        // Enter picks both lists again on each pass, so only the list typed over in this pass
        // names no entry.
        frmThreeWire& f = Enter(kAnsu, kFindOverWires, "20", ".5", "0");
        f.txtTWans.SetText("earlier");
        list->UserType("Metric");
        f.Command1.UserClick();
        EXPECT_EQ(LastPrompt(), "Error, Please choose an entry from the list.");
        EXPECT_EQ(f.txtTWans.Text(), "");
    }
    frmThreeWire& f = Window();
    f.popFindThd.UserPick(kFindOverWires);
    f.popTypThd.UserType("Buttress");
    // Best wire and thread depth need the thread form too, so both refuse the same typed text and
    // empty the answer.
    for (forms::CommandButton* button : {&f.Command3, &f.Command4}) {
        boxes.ClearShown();
        f.txtTWans.SetText("earlier");
        button->UserClick();
        EXPECT_EQ(LastPrompt(), "Error, Please choose an entry from the list.");
        EXPECT_EQ(f.txtTWans.Text(), "");
    }
}

TEST_F(frmThreeWireTest, BestWireGivesBestLargestAndSmallest) {
    frmThreeWire& f = Enter(kAnsu, kFindOverWires, "20", "", "");
    // The results go to a prompt, not the answer box. For ANSU at 20 TPI they fit .57735 / 20 =
    // .02887, .9 / 20 = .045 and .56 / 20 = .028, each shown to five places with its millimetre
    // value, such as .045 × 25.4 = 1.143.
    f.Command3.UserClick();
    EXPECT_EQ(LastPrompt(),
              "Best wire size is  .02887 [ .73323 mm]\r\n"
              "Largest wire size is  .045 [ 1.143 mm]\r\n"
              "Smallest wire size is  .028 [ .7112 mm]");
    f.popTypThd.UserPick(kLowenherz);
    f.Command3.UserClick();
    EXPECT_EQ(LastPrompt(),
              "Best wire size is  .02795 [ .70995 mm]\r\n"
              "Largest wire size is  .04891 [ 1.24241 mm]\r\n"
              "Smallest wire size is  .02704 [ .68676 mm]");
    EXPECT_EQ(f.txtTWans.Text(), "");
}

TEST_F(frmThreeWireTest, ThreadDepthStandsOnTwoLines) {
    frmThreeWire& f = Enter(kAnsu, kFindOverWires, "20", "", "");
    // The ANSU depth at 20 TPI is .03067 inch. For Acme it is .5 / 20 = .025, or .025 × 25.4 =
    // .635 mm.
    f.Command4.UserClick();
    EXPECT_EQ(LastPrompt(), "Single depth of thread=  .03067\r\n [ .77906 mm]");
    f.popTypThd.UserPick(kAcme);
    f.Command4.UserClick();
    EXPECT_EQ(LastPrompt(), "Single depth of thread=  .025\r\n [ .635 mm]");
}

TEST_F(frmThreeWireTest, BestWireAndDepthNeedOnlyTheFirstEntry) {
    frmThreeWire& f = Enter(kAnsu, kFindOverWires, "", ".0289", ".2175");
    // With the first entry empty, the two buttons name different values in their refusals; the
    // wire and third entries play no part.
    f.Command3.UserClick();
    EXPECT_EQ(LastPrompt(), "Error, Pitch value must be greater than zero.");
    f.Command4.UserClick();
    EXPECT_EQ(LastPrompt(), "Error, TPI or Pitch value must be greater than zero.");
}

TEST_F(frmThreeWireTest, ClearAllKeepsTheSelectionsAndSwitches) {
    frmThreeWire& f = Enter(kAcme, kFindBasicOverWires, "20", ".0289", ".2175");
    // Both switches and both list choices must survive the clear, while the four text boxes are
    // emptied.
    f.chkTWMet.UserClick();
    f.chkPitch.UserClick();
    f.txtTWans.SetText("Over Wire=  1");
    f.Command2.UserClick();
    for (const forms::TextBox* box : {&f.txtTPI, &f.txtWireSize, &f.txtPitchOrOverWire, &f.txtTWans})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(f.popTypThd.ListIndex(), kAcme);
    EXPECT_EQ(f.popFindThd.ListIndex(), kFindBasicOverWires);
    EXPECT_EQ(f.chkTWMet.Value(), 1);
    EXPECT_EQ(f.chkPitch.Value(), 1);
}

TEST_F(frmThreeWireTest, ValuesBeyondTheArithmeticHaveNoSolution) {
    frmThreeWire& f = Window();
    // A third entry of 1e308 is refused for want of a solution, and unlike the zero check this
    // refusal empties the answer box.
    EXPECT_EQ(Calculate(kAnsu, kFindOverWires, "20", ".0289", "1e308"), "");
    EXPECT_EQ(LastPrompt(), "Error, No solution for the values entered.");
    f.popTypThd.UserPick(kLowenherz);
    // The best-wire button is refused in the same way for a count of 1e-307 under Lowenherz.
    f.txtTPI.UserType("1e-307");
    f.Command3.UserClick();
    EXPECT_EQ(LastPrompt(), "Error, No solution for the values entered.");

    // A metric pitch this small overflows the threads per inch, where the pitch in millimetres would
    // come out as a finite 0.
    f.chkTWMet.UserClick();
    f.chkPitch.UserClick();
    f.txtTPI.UserType("2.3e-308");
    f.txtPitchOrOverWire.UserType(".2175");
    // Each of the three buttons must refuse with exactly one prompt and leave the answer empty. A
    // pitch of 2.3e-308 mm times .03937 is about 9.1e-310 inch, and its reciprocal is past the
    // largest double.
    for (forms::CommandButton* button : {&f.Command1, &f.Command3, &f.Command4}) {
        SCOPED_TRACE(button->Caption());
        boxes.ClearShown();
        f.txtTWans.SetText("earlier");
        button->UserClick();
        EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
        EXPECT_EQ(f.txtTWans.Text(), "");
    }
}

// The answer of one thread form does not stay beside the entries of another that have none.
TEST_F(frmThreeWireTest, ARefusalInAnotherFormEmptiesTheAnswer) {
    EXPECT_EQ(Calculate(kAnsu, kFindOverWires, "20", ".0289", ".2175"), "Over Wire=  .2609\r\n [ 6.6269 mm]");
    EXPECT_EQ(Calculate(kLowenherz, kFindOverWires, "20", ".0289", "1e308"), "");
    // Prompts holds just the one refusal, so the first, successful calculation showed no box.
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Error, No solution for the values entered."});
}

}  // namespace
