/*
 * Builds the Rad pRad Rad window: two radius boxes, one box for a height or a width, a pair of
 * options choosing which of the two it holds, and Calculate and Clear All. The options only
 * relabel the third box. Calculate reads the chosen option again, checks the values and shows the
 * first fault in a message window. It then passes the radii, the value and a DipGiven to
 * SolveDipBlend and lists TD, D2 and D1.
 */
#include "geometry/tangency/frmradpRadrad.h"

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "forms/Runtime.h"
#include "geometry/tangency/BlendMath.h"
#include "geometry/tangency/BlendRadii.h"
#include "geometry/tangency/BlendSolver.h"

namespace {
constexpr const char kRadius2NotSmaller[] = "Error, Radius #2 cannot be equal or larger than Radius #1";
constexpr const char kHeightBeyondRadii[] = "Error, Height cannot be more than radius #1 + radius #2.";
constexpr const char kWidthBeyondDiameter[] = "Error, Width cannot be more than two times radius #1.";
}  // namespace

frmradpRadrad::frmradpRadrad() : Form("frmradpRadrad") {
    SetCaption("Rad pRad Rad");
    SetClientSize(6840, 3720);

    Label2.SetCaption("Radius 1");
    Label2.Move(240, 330, 1080, 255);
    txtRad1RR.Move(1380, 300, 1335, 285);
    Label3.SetCaption("Radius 2");
    Label3.Move(240, 750, 1080, 255);
    txtRad2RR.Move(1380, 720, 1335, 285);
    Label2558.SetCaption("Height");
    Label2558.Move(240, 1170, 1080, 255);
    txtHorWRR.Move(1380, 1140, 1335, 285);

    Frame1.SetCaption("Entering");
    Frame1.Move(240, 1530, 2475, 615);
    optHeightrrr.SetContainer(Frame1);
    optHeightrrr.SetCaption("Height");
    optHeightrrr.Move(150, 270, 1035, 255);
    // Height starts chosen, matching the Height caption given to the third box above.
    optHeightrrr.SetValue(true);
    optWidthrrr.SetContainer(Frame1);
    optWidthrrr.SetCaption("Width");
    optWidthrrr.Move(1290, 270, 1035, 255);

    Command1.SetCaption("Calculate");
    Command1.Move(240, 2280, 1155, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(1560, 2280, 1155, 375);
    txtansrrr.SetMultiLine(true);
    txtansrrr.Move(240, 2790, 2475, 735);

    Image1.SetPicture("tan_radpradrad.svg");
    Image1.Move(2955, 300, 3645, 3225);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    SetTabOrder(
        {&txtRad1RR, &txtRad2RR, &txtHorWRR, &Command1, &Command2, &txtansrrr, &optWidthrrr, &optHeightrrr});

    optHeightrrr.OnClick([this] { optHeightrrr_Click(); });
    optWidthrrr.OnClick([this] { optWidthrrr_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmradpRadrad::optHeightrrr_Click() {
    // Acts only when the button is now set, so the caption follows whichever option is chosen.
    if (optHeightrrr.Value()) Label2558.SetCaption("Height");
}

void frmradpRadrad::optWidthrrr_Click() {
    if (optWidthrrr.Value()) Label2558.SetCaption("Width");
}

void frmradpRadrad::Command1_Click() {
    const double radius1 = ParseLeadingNumber(txtRad1RR.Text());
    const double radius2 = ParseLeadingNumber(txtRad2RR.Text());
    const double heightOrWidth = ParseLeadingNumber(txtHorWRR.Text());
    // Equal radii are refused too. This check comes before the sums are formed, so it fires even
    // when a sum would overflow.
    if (radius2 >= radius1) {
        ShowProgramMessage(kRadius2NotSmaller);
        return;
    }
    // The sums the checks compare are checked first: one that overflowed would pass them. The two radii
    // are also the distance between the centres, so the width needs them too.
    const double radii = radius2 + radius1;
    const double diameter = radius1 + radius1;
    if (!AllFinite({radii}) || (optWidthrrr.Value() && !AllFinite({diameter})))
        return RefuseNoSolution(txtansrrr);
    // A height equal to the two radii passes, also when their sum lands an ulp below the typed height.
    if (optHeightrrr.Value() && radii < heightOrWidth && !NearlyEqual(radii, heightOrWidth)) {
        ShowProgramMessage(kHeightBeyondRadii);
        return;
    }
    // A width equal to the diameter passes, but there is no NearlyEqual allowance as for the
    // height. With radius1 = 3, a width of 6 passes and 6.0001 is refused.
    if (optWidthrrr.Value() && diameter < heightOrWidth) {
        ShowProgramMessage(kWidthBeyondDiameter);
        return;
    }
    txtansrrr.SetText(kCalculatingText);
    // Width goes to the solver only when its option is set. Any other state sends Height.
    const DipGiven given = optWidthrrr.Value() ? DipGiven::Width : DipGiven::Height;
    const std::optional<DipBlend> blend = SolveDipBlend(radius1, radius2, heightOrWidth, given);
    if (!blend) return RefuseNoSolution(txtansrrr);
    txtansrrr.SetText(JoinLines(
        {AnswerLine("TD= ", blend->td), AnswerLine("D2= ", blend->d2), AnswerLine("D1= ", blend->d1)}));
}

// Clears the four boxes but leaves the Height/Width choice and the third box's caption as they
// are.
void frmradpRadrad::Command2_Click() {
    txtRad1RR.SetText("");
    txtRad2RR.SetText("");
    txtansrrr.SetText("");
    txtHorWRR.SetText("");
}

FENROW_REGISTER_FORM(frmradpRadrad);
