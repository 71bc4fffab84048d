// The tangency menu: its list opens the seven blend solvers and its check box switches every solver's
// angle boxes to dd.mmss.

#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "geometry/tangency/frmARA.h"
#include "geometry/tangency/frmRadToRad.h"
#include "geometry/tangency/frmTangency.h"
#include "tests/geometry/tangency/BlendTestFixture.h"

namespace {

// One menu row: the list text, the form name it opens and the caption of the opened window. The
// rows follow the list's order, so kEntries index i is list index i.
struct Entry {
    const char* text;
    const char* window;
    const char* caption;
};

const Entry kEntries[] = {
    {"Rad pRad Rad", "frmradpRadrad", "Rad pRad Rad"},
    {"Angle Radius Angle", "frmARA", "Angle Radius Angle"},
    {"Angle Radius Angle 2", "frmAra2", "Ang Rad Ang 2"},
    {"Radius Angle or Angle Radius", "frmRadAng", "Rad to Angle Tangency"},
    {"Rad to Rad", "frmRadToRad", "Rad to Rad"},
    {"Sharp Corner To Radius [One Angle]", "frmTipLoss", "S/C to Radius One Angle"},
    {"Sharp Corner To Radius [Two Angles]", "frmTwoAngle", "S/C to Radius Two Angle"},
};

// Names of the loaded forms in the order LoadedForms gives them. Tests compare whole lists, so
// both the order and the count matter.
std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const forms::Form* form : forms::LoadedForms()) names.push_back(form->Name());
    return names;
}

class TangencyMenuTest : public BlendTest {};

TEST_F(TangencyMenuTest, OpensWithItsDesignValues) {
    // At start only the menu is loaded and no list item is selected, so showing it opens no
    // solver.
    ASSERT_TRUE(forms::ShowFormByName("frmTangency"));
    auto& menu = TheForm<frmTangency>();
    EXPECT_EQ(menu.Caption(), "Tangency Points and Distances");
    EXPECT_EQ(menu.Label1.Caption(), "Tangency Points Solvers");
    EXPECT_EQ(menu.Label2.Caption(), "Select One");
    EXPECT_EQ(menu.chkDMStp.Caption(), "All angles will be entered in DMS");
    EXPECT_EQ(menu.chkDMStp.Value(), 0);
    EXPECT_EQ(menu.lstTpoints.ListIndex(), -1);
    ASSERT_EQ(menu.lstTpoints.ListCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(menu.lstTpoints.List(i), kEntries[i].text);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"frmTangency"});
}

TEST_F(TangencyMenuTest, EachEntryOpensItsSolverEmpty) {
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kEntries[i].text);
        auto& menu = TheForm<frmTangency>();
        // A pick loads exactly one solver beside the menu. Each round sees only two names because
        // the round before unloaded its solver.
        menu.lstTpoints.UserPick(i);
        const std::vector<std::string> loaded = LoadedNames();
        ASSERT_EQ(loaded, (std::vector<std::string>{"frmTangency", kEntries[i].window}));
        forms::Form& solver = *forms::FormByName(kEntries[i].window);
        EXPECT_TRUE(solver.Visible());
        EXPECT_EQ(solver.Caption(), kEntries[i].caption);
        // Every text box of a freshly opened solver is empty.
        for (const forms::Control* control : solver.Controls()) {
            if (control->Kind() == forms::ControlKind::TextBox) {
                EXPECT_EQ(static_cast<const forms::TextBox*>(control)->Text(), "") << control->Name();
            }
        }
        forms::UnloadForm(solver);
    }
}

TEST_F(TangencyMenuTest, ArrowKeysOpenEverySolverPassedOver) {
    auto& menu = TheForm<frmTangency>();
    // Setting ListIndex without a click still opens the solver at each index passed over, as the
    // arrow keys do, and the list order gives the load order.
    for (int i = 0; i < 3; ++i) menu.lstTpoints.SetListIndex(i);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"frmTangency", "frmradpRadrad", "frmARA", "frmAra2"}));
    // Index -1 selects nothing, so nothing new opens and the three solvers stay loaded.
    menu.lstTpoints.SetListIndex(-1);
    EXPECT_EQ(LoadedNames().size(), 4u);
}

TEST_F(TangencyMenuTest, AnOpenSolverComesForwardWithItsTexts) {
    auto& menu = TheForm<frmTangency>();
    menu.lstTpoints.UserPick(4);
    auto& solver = TheForm<frmRadToRad>();
    solver.txtRR1.UserType(".5");
    menu.lstTpoints.UserPick(0);
    menu.lstTpoints.UserPick(4);
    // Picking an open solver's entry again brings back the same instance, so its typed texts
    // survive.
    EXPECT_EQ(&TheForm<frmRadToRad>(), &solver);
    EXPECT_EQ(solver.txtRR1.Text(), ".5");

    // A solver closed and opened again starts empty, also while the menu stays closed.
    forms::UnloadForm(menu);
    forms::UnloadForm(solver);
    // The old menu was unloaded, so TheForm loads a fresh one here.
    TheForm<frmTangency>().lstTpoints.UserPick(4);
    EXPECT_EQ(TheForm<frmRadToRad>().txtRR1.Text(), "");
}

TEST_F(TangencyMenuTest, TheCheckBoxSwitchesOpenSolversToDms) {
    auto& menu = TheForm<frmTangency>();
    menu.lstTpoints.UserPick(1);
    auto& solver = TheForm<frmARA>();
    solver.txtA1ara.UserType("35.3");
    solver.txtA2ara.UserType("15");
    solver.txtRadara.UserType("1");
    solver.Command1.UserClick();
    const std::string decimal = solver.txtAnsara.Text();

    // The menu's check box writes gDMSEntry, which the solver reads when it calculates, so an open
    // solver switches without being reopened.
    menu.chkDMStp.UserClick();
    EXPECT_EQ(gDMSEntry, 1);
    solver.Command1.UserClick();
    const std::string dms = solver.txtAnsara.Text();
    EXPECT_NE(dms, decimal);
    // Changed to 35.5, so the decimal solve must reproduce the answer just given in dd.mmss.
    solver.txtA1ara.UserType("35.5");
    menu.chkDMStp.UserClick();
    EXPECT_EQ(gDMSEntry, 0);
    solver.Command1.UserClick();
    EXPECT_EQ(solver.txtAnsara.Text(), dms) << "35.3 in dd.mmss is 35.5 degrees";
}

TEST_F(TangencyMenuTest, AReopenedMenuShowsTheBoxUncheckedWhileTheSwitchStays) {
    // Ticks the box and then unloads the menu: the global stays at 1 while the new menu's box
    // shows 0.
    TheForm<frmTangency>().chkDMStp.UserClick();
    forms::UnloadForm(TheForm<frmTangency>());
    auto& menu = TheForm<frmTangency>();
    EXPECT_EQ(menu.chkDMStp.Value(), 0);
    EXPECT_EQ(gDMSEntry, 1);
    // The first click ticks the box and writes 1 again, and the second unticks it and writes 0.
    // The box toggles from its own value and does not read the global.
    menu.chkDMStp.UserClick();
    menu.chkDMStp.UserClick();
    EXPECT_EQ(gDMSEntry, 0);
}

}  // namespace
