/*
 * Collects the thread-milling inputs from eight text boxes, two lists and a check box, passes them
 * to ThreadMillProgram, and shows either its refusal or the program it returns. The kBoxes pairs
 * let reading, writing back and clearing all walk the same eight boxes.
 */
#include "quickcode/frmThdMill.h"

#include <array>
#include <utility>

#include "common/Messages.h"
#include "common/WindowOps.h"
#include "quickcode/ProgramWindowLayout.h"
#include "quickcode/ThreadMilling.h"

namespace {

// Which box holds which input of the program.
const std::array<std::pair<forms::TextBox frmThdMill::*, std::string ThreadMillBoxes::*>, 8> kBoxes = {{
    {&frmThdMill::fld_TM_Xpos, &ThreadMillBoxes::xPos},
    {&frmThdMill::fld_TM_Ypos, &ThreadMillBoxes::yPos},
    {&frmThdMill::fld_TM_Depth, &ThreadMillBoxes::depth},
    {&frmThdMill::fld_TM_ZStart, &ThreadMillBoxes::zStart},
    {&frmThdMill::fld_TM_Major, &ThreadMillBoxes::major},
    {&frmThdMill::fld_TM_ToolDia, &ThreadMillBoxes::toolDia},
    {&frmThdMill::fld_TM_Pitch, &ThreadMillBoxes::pitch},
    {&frmThdMill::fld_TM_Feed, &ThreadMillBoxes::feed},
}};

}  // namespace

frmThdMill::frmThdMill() : Form("frmThdMill") {
    SetCaption("Thread Milling");
    SetClientSize(5160, 6180);

    // Four rows per column: the left holds position and depth, the right the thread and tool
    // sizes; rows 4 to 6 below take the two lists, the check box and the answer.
    PlaceCaptionedBoxes({{Label1, fld_TM_Xpos, "X Pos", kLeftColumn, 0},
                         {Label2, fld_TM_Ypos, "Y Pos", kLeftColumn, 1},
                         {Label3, fld_TM_Depth, "Depth", kLeftColumn, 2},
                         {Label4, fld_TM_ZStart, "Z Start", kLeftColumn, 3},
                         {Label5, fld_TM_Major, "Major Dia.", kRightColumn, 0},
                         {Label6, fld_TM_ToolDia, "Tool Dia.", kRightColumn, 1},
                         {Label7, fld_TM_Pitch, "Pitch", kRightColumn, 2},
                         {Label8, fld_TM_Feed, "Feed", kRightColumn, 3}});

    PlaceCaption(Label9, "Tool", kLeftColumn, RowTop(4));
    popTM_Tool.AddItem("Hob-Mill");
    popTM_Tool.AddItem("Single Pt.");
    popTM_Tool.Move(kLeftColumn + kBoxOffset, RowTop(4), 1260, 315);
    PlaceCaption(Label10, "Thread", kRightColumn, RowTop(4));
    popTM_Thread.AddItem("Ext.");
    popTM_Thread.AddItem("Int.");
    popTM_Thread.Move(kRightColumn + kBoxOffset, RowTop(4), 1260, 315);
    Checkbox1208.SetCaption("Use \"N\" numbers");
    // The box starts checked, so block numbers are on unless the user clears it.
    Checkbox1208.SetValue(1);
    Checkbox1208.Move(kLeftColumn + kBoxOffset, RowTop(5), 2400, 285);

    fld_TM_Answer.SetMultiLine(true, forms::ScrollBars::Both);
    fld_TM_Answer.Move(180, RowTop(6), 4800, 2760);

    Command2.SetCaption("Clear All");
    Command2.Move(1140, 5640, 1335, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(2685, 5640, 1335, 375);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmThdMill::Form_Load() {
    // These indexes pick entries in the order the constructor added them, so that AddItem order
    // must stay in step with kHobMill and kExternalThread.
    popTM_Tool.SetListIndex(kHobMill);
    popTM_Thread.SetListIndex(kExternalThread);
}

void frmThdMill::Command1_Click() {
    fld_TM_Answer.SetText(kCalculatingText);
    ThreadMillBoxes boxes;
    for (const auto& [box, input] : kBoxes) boxes.*input = (this->*box).Text();
    const ThreadMillOutcome outcome =
        ThreadMillProgram(boxes, popTM_Tool.ListIndex(), popTM_Thread.ListIndex(), Checkbox1208.Value() == 1);
    // The struct's texts go back into the boxes after the call, so the form shows whatever the
    // struct holds once the call returns.
    for (const auto& [box, input] : kBoxes) (this->*box).SetText(boxes.*input);
    // A non-empty message is a refusal: it goes to the answer box and no program is written.
    if (!outcome.message.empty()) return RefuseAnswer(fld_TM_Answer, outcome.message);
    fld_TM_Answer.SetText(outcome.program);
}

void frmThdMill::Command2_Click() {
    // Clear All empties only the eight inputs and the answer; the two lists and the check box keep
    // their choices.
    for (const auto& [box, input] : kBoxes) (this->*box).SetText("");
    fld_TM_Answer.SetText("");
}

FENROW_REGISTER_FORM(frmThdMill);
