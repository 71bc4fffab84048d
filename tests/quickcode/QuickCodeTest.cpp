/*
 * Clicks each of the chooser's five buttons in a headless run. For each it checks the caption, and
 * checks that the named window is shown exactly when its class is registered. It also checks that
 * the chooser stays shown and that no message box appears.
 */
#include <string>

#include "common/WindowOps.h"
#include "quickcode/frmQuickCode.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Only the first loaded form with the name decides, and a name with no loaded form counts as not
// shown.
bool IsShown(const std::string& name) {
    for (forms::Form* form : LoadedForms())
        if (form->Name() == name) return form->Visible();
    return false;
}

struct Case {
    const char* caption;
    const char* window;
};

// Rows follow the order of Command1 to Command5 in the array below, so index i pairs each button
// with its caption and window.
const Case kButtons[] = {{"Bolt Circle", "frmBoltCircle"},
                         {"Grid Hole Pattern", "frmGrid"},
                         {"Thread Milling", "frmThdMill"},
                         {"Lathe Drilling", "frmLatheDrill"},
                         {"Lathe Threading", "frmLatheThread"}};

class frmQuickCodeTest : public HeadlessTest {};

// The program generators are built apart from the chooser: a button opens its window once that
// window exists in the program, and nothing before.
TEST_F(frmQuickCodeTest, EachButtonShowsItsWindowAndTheChooserStays) {
    auto& chooser = TheForm<frmQuickCode>();
    ShowForm(chooser);
    forms::CommandButton* const buttons[] = {&chooser.Command1, &chooser.Command2, &chooser.Command3,
                                             &chooser.Command4, &chooser.Command5};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kButtons[i].window);
        EXPECT_EQ(buttons[i]->Caption(), kButtons[i].caption);
        buttons[i]->UserClick();
        EXPECT_EQ(IsShown(kButtons[i].window), forms::IsFormClassRegistered(kButtons[i].window));
        EXPECT_TRUE(IsShown("frmQuickCode"));
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
