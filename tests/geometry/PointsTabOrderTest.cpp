/*
 * Checks the order in which the Tab key moves through the focusable controls of each geometry
 * point window. TabOrder keeps only the tab stops, sorts them by TabIndex and returns their names.
 * The test looks each window up by name and compares that list with the expected one. Each window
 * runs under its own scoped trace, so a failure names the window it came from.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "forms/Runtime.h"
#include "tests/support/HeadlessTest.h"

namespace {

class PointsTabOrderTest : public HeadlessTest {};

// The controls that take the focus, in the order the Tab key visits them.
std::vector<std::string> TabOrder(const forms::Form& form) {
    std::vector<const forms::Control*> stops;
    for (const forms::Control* control : form.Controls()) {
        const forms::ControlKind kind = control->Kind();
        // Only these three kinds count as stops here. Labels and every other kind are dropped
        // before sorting, so they never appear in the returned names.
        if (kind == forms::ControlKind::TextBox || kind == forms::ControlKind::CommandButton ||
            kind == forms::ControlKind::OptionButton)
            stops.push_back(control);
    }
    // The projection sorts by TabIndex. std::ranges::sort is not stable, so two controls that
    // share an index could come out in either order. The expected lists therefore need distinct
    // indices to be checked reliably.
    std::ranges::sort(stops, {}, &forms::Control::TabIndex);
    std::vector<std::string> names;
    for (const forms::Control* control : stops) names.push_back(control->Name());
    return names;
}

// One window and its expected tab stops, first to last. For example, frmIntersect visits all four
// X boxes before any Y box.
struct Case {
    const char* window;
    std::vector<std::string> order;
};

TEST_F(PointsTabOrderTest, TabVisitsTheBoxesInTheOrderTheyAreFilled) {
    const Case kCases[] = {
        {"frmDistTwoPoints",
         {"txtX1D", "txtY1D", "txtX2D", "txtY2D", "Command1", "Command2", "txtDisTwoPointsAns", "Command3"}},
        {"frmMidTwoPoints",
         {"txtX1M", "txtY1M", "txtX2M", "txtY2M", "Command1", "Command2", "txtMidTwoPointsAns", "Command3"}},
        {"frmIntersect",
         {"txtX1", "txtX2", "txtX3", "txtX4", "txtY1", "txtY2", "txtY3", "txtY4", "Command1", "Command2",
          "txtIntAns"}},
        {"frmArcCenter",
         {"txtX1A", "txtX2A", "txtX3A", "txtY1A", "txtY2A", "txtY3A", "Command1", "Command2", "txtArcCenter",
          "Command3"}},
        {"frmIK",
         {"txtXik", "txtZik", "txtradik", "optLatheIK", "optMillIK", "Command1", "Command2", "txtansik"}},
        {"frmInclineOfLine",
         {"txtXIncline1", "txtYIncline1", "txtXIncline2", "txtYIncline2", "txtInclineLineAns", "Command1",
          "Command2"}},
        {"frmRotate",
         {"txtXNewOrigin", "txtYNewOrigin", "txtRotateDeg", "cboPoints", "txtRotated", "Command1",
          "Command2"}},
        {"frmPointsRotate", {"txtXtoShift", "txtYtoShift", "Command1"}},
        {"frmoldpoints", {"Text1", "Command1"}},
        {"frmradpRadrad",
         {"txtRad1RR", "txtRad2RR", "txtHorWRR", "Command1", "Command2", "txtansrrr", "optWidthrrr",
          "optHeightrrr"}},
        {"frmRadAng", {"txtradar", "txtangar", "Command1", "Command2", "txtansar"}},
        {"frmARA", {"txtA1ara", "txtA2ara", "txtRadara", "Command1", "Command2", "Command3", "txtAnsara"}},
        {"frmTipLoss", {"txtradtl", "txtangtl", "txtanstl", "Command1", "Command2"}},
        {"frmTwoAngle", {"txtAng1op", "txtAng2op", "txtRadop", "txtansop", "Command1", "Command2"}},
        {"frmAra2",
         {"txtHgt1Rar2", "txtAng1Rar2", "txtHgt2Rar2", "txtAng2Rar2", "txtAnsRar2", "Command1", "Command2",
          "txtRadRar2"}},
        {"frmRadToRad", {"txtRR1", "txtRR2", "txtRRLength", "txtRRans", "Command1", "Command2"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.window);
        // ASSERT_NE returns from the whole test on a missing window. That keeps the next line from
        // dereferencing null, but it also leaves the windows after it in kCases unchecked.
        const forms::Form* form = forms::FormByName(c.window);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(TabOrder(*form), c.order);
    }
}

}  // namespace
