/*
 * Checks the six grid boxes and shows the first fault; otherwise it passes the start, counts and
 * steps it read to GridHoleList, which writes the hole list into txtGridAns. FirstFault reads the
 * boxes directly. Once the checks pass, Command1_Click reads the boxes again and starts
 * WriteHoleList, and the listing_ flag keeps that from running twice at once. Clear empties every
 * box, and Help says that the step signs set the direction.
 */
#include "quickcode/frmGrid.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "quickcode/HoleListWindow.h"
#include "quickcode/HoleLists.h"

namespace {

const std::string kInvalidData = "Error, one or more fields contain invalid data.";
const std::string kFillAllFields = "Please fill all data fields.";
const std::string kHelp = "Enter negative or positive step values to set pattern direction.";

// The first check the boxes fail, or the empty text. The hole counts are only held to what the list
// can number: a fraction or a negative count is the operator's to choose.
std::string FirstFault(const frmGrid& f) {
    // Only the steps and the start positions must read as numbers; the two hole counts are judged
    // by GridLineCount alone.
    for (const forms::TextBox* box : {&f.txtYstep, &f.txtXstep, &f.txtY, &f.txtX})
        if (IsNumericInput(box->Text()) != 1) return kInvalidData;
    for (const forms::TextBox* box : {&f.txtX, &f.txtY, &f.txtHx, &f.txtHy, &f.txtXstep, &f.txtYstep})
        if (box->Text().empty()) return kFillAllFields;
    // GridLineCount gets both counts as read, so a count such as 2.5 or -3 reaches it unrounded.
    if (!GridLineCount(ParseLeadingNumber(f.txtHx.Text()), ParseLeadingNumber(f.txtHy.Text())))
        return kHolePatternLimit;
    return "";
}

}  // namespace

frmGrid::frmGrid() : Form("frmGrid") {
    SetCaption("Grid Hole Pattern");
    chkNoNumbers.SetCaption("Do not add number count");
    LayOutHoleListWindow(*this,
                         {{Label1, txtX, "X Start"},
                          {Label2, txtY, "Y Start"},
                          {Label3, txtHx, "# of Holes X"},
                          {Label4, txtHy, "# of Holes Y"},
                          {Label5, txtXstep, "X Step Distance"},
                          {Label6, txtYstep, "Y Step Distance"}},
                         {&chkNoNumbers}, Command1, Command2, Command3, txtGridAns);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmGrid::Command1_Click() {
    // A click while a list is still being written is ignored.
    if (listing_) return;
    if (const std::string fault = FirstFault(*this); !fault.empty()) return ShowProgramMessage(fault);

    // Everything is read before the window repaints, so what is typed meanwhile cannot slip past the checks.
    const double startX = ParseLeadingNumber(txtX.Text());
    const double startY = ParseLeadingNumber(txtY.Text());
    const double holesX = ParseLeadingNumber(txtHx.Text());
    const double holesY = ParseLeadingNumber(txtHy.Text());
    const double stepX = ParseLeadingNumber(txtXstep.Text());
    const double stepY = ParseLeadingNumber(txtYstep.Text());
    const auto noNumbers = static_cast<std::int16_t>(chkNoNumbers.Value());
    // The waiting line names the product of the two counts, so 4 by 3 holes reads as 12.
    WriteHoleList(*this, txtGridAns, listing_, WaitingFor(NumberToText(holesX * holesY)) + " holes",
                  [=] { return GridHoleList(startX, startY, holesX, holesY, stepX, stepY, noNumbers); });
}

void frmGrid::Command2_Click() {
    // The check box keeps its state.
    for (forms::TextBox* box : {&txtX, &txtY, &txtHx, &txtHy, &txtXstep, &txtYstep, &txtGridAns})
        box->SetText("");
}

void frmGrid::Command3_Click() {
    ShowProgramMessage(kHelp);
}

FENROW_REGISTER_FORM(frmGrid);
