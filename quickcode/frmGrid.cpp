#include "quickcode/frmGrid.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/WindowOps.h"
#include "quickcode/HoleListAnswer.h"
#include "quickcode/HoleLists.h"

namespace {

const std::string kInvalidData = "Error, one or more fields contain invalid data.";
const std::string kFillAllFields = "Please fill all data fields.";
const std::string kHelp = "Enter negative or positive step values to set pattern direction.";

// The first check the boxes fail, or the empty text. The hole counts are only held to what the list
// can number: a fraction or a negative count is the operator's to choose.
std::string FirstFault(const frmGrid& f) {
    for (const forms::TextBox* box : {&f.txtYstep, &f.txtXstep, &f.txtY, &f.txtX})
        if (IsNumericInput(box->Text()) != 1) return kInvalidData;
    for (const forms::TextBox* box : {&f.txtX, &f.txtY, &f.txtHx, &f.txtHy, &f.txtXstep, &f.txtYstep})
        if (box->Text().empty()) return kFillAllFields;
    if (!GridLineCount(ParseLeadingNumber(f.txtHx.Text()), ParseLeadingNumber(f.txtHy.Text())))
        return kHolePatternLimit;
    return "";
}

}  // namespace

frmGrid::frmGrid() : Form("frmGrid") {
    SetCaption("Grid Hole Pattern");
    SetClientSize(4560, 7500);

    const struct {
        forms::Label& caption;
        forms::TextBox& box;
        const char* text;
    } rows[] = {{Label1, txtX, "X Start"},
                {Label2, txtY, "Y Start"},
                {Label3, txtHx, "# of Holes X"},
                {Label4, txtHy, "# of Holes Y"},
                {Label5, txtXstep, "X Step Distance"},
                {Label6, txtYstep, "Y Step Distance"}};
    int top = 300;
    for (const auto& row : rows) {
        row.caption.SetCaption(row.text);
        row.caption.SetAlignment(forms::Alignment::Right);
        row.caption.Move(240, top + 30, 1560, 255);
        row.box.Move(1920, top, 2400, 285);
        top += 420;
    }

    chkNoNumbers.SetCaption("Do not add number count");
    chkNoNumbers.Move(1560, 2820, 2760, 285);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 3300, 1215, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1672, 3300, 1215, 375);
    Command3.SetCaption("Help");
    Command3.Move(3105, 3300, 1215, 375);

    txtGridAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtGridAns.Move(240, 3840, 4080, 3420);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmGrid::Command1_Click() {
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
    WriteHoleList(*this, txtGridAns, listing_,
                  "Please wait..." + kNewLine + "Calculating " + NumberToText(holesX * holesY) + " holes",
                  [=] { return GridHoleList(startX, startY, holesX, holesY, stepX, stepY, noNumbers); });
}

void frmGrid::Command2_Click() {
    for (forms::TextBox* box : {&txtX, &txtY, &txtHx, &txtHy, &txtXstep, &txtYstep, &txtGridAns})
        box->SetText("");
}

void frmGrid::Command3_Click() {
    ShowProgramMessage(kHelp);
}

FENROW_REGISTER_FORM(frmGrid);
