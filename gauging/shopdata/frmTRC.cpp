/*
 * Works out tool radius compensation from a nose radius and an angle. The check box marks the
 * angle as typed in DMS and shows the entry hint under the inputs. Calculate reads that flag once
 * and gives it to both ToolRadiusRefusal and ToolRadiusAnswer, so the check and the result read
 * the angle alike. The answer, rounded with gDecPlace, goes into a scrolling multi-line box. Image
 * opens the diagram window.
 */
#include "gauging/shopdata/frmTRC.h"

#include "common/Messages.h"
#include "common/Settings.h"
#include "common/ShopAnswer.h"
#include "common/WindowOps.h"
#include "gauging/shopdata/ToolRadiusComp.h"
#include "gauging/shopdata/frmToolRadCompView.h"

frmTRC::frmTRC() : Form("frmTRC") {
    SetCaption("Tool Radius Compensation");
    SetClientSize(4320, 4860);

    forms::PlaceCaptionedRows({{Label1, txtTrc1, "Radius"}, {Label2, txtTrc2, "Angle"}}, 300, 1320, 2400);
    chkDMStrc.SetCaption("Entering DMS");
    chkDMStrc.Move(240, 1140, 1695, 285);
    Field3079.Move(240, 1500, 3840, 255);

    Field1230.SetMultiLine(true, forms::ScrollBars::Vertical);
    Field1230.Move(240, 1860, 3840, 2250);
    Command2.SetCaption("Clear All");
    Command2.Move(240, 4260, 1215, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(1552, 4260, 1215, 375);
    Command3.SetCaption("Image");
    Command3.Move(2865, 4260, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    chkDMStrc.OnClick([this] { chkDMStrc_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmTRC::chkDMStrc_Click() {
    // A checked box (value 1) shows the DMS hint, and unchecking blanks it again.
    Field3079.SetCaption(chkDMStrc.Value() == 1 ? kEnterDmsHint : "");
}

void frmTRC::Command1_Click() {
    // Read once, so the refusal check and the calculation cannot disagree about the angle's
    // notation.
    const bool dms = chkDMStrc.Value() == 1;
    const std::string refusal = ToolRadiusRefusal(txtTrc1.Text(), txtTrc2.Text(), dms);
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    Field1230.SetText(kCalculatingText);
    WriteAnswer(Field1230, ToolRadiusAnswer(txtTrc1.Text(), txtTrc2.Text(), dms, gDecPlace));
}

void frmTRC::Command2_Click() {
    txtTrc1.SetText("");
    txtTrc2.SetText("");
    Field1230.SetText("");
}

void frmTRC::Command3_Click() {
    // Opens the single diagram form that TheForm returns.
    ShowForm(TheForm<frmToolRadCompView>());
}

FENROW_REGISTER_FORM(frmTRC);
