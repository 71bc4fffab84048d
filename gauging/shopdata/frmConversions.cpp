/*
 * The conversions window builds its controls in the constructor and fills the unit-type list from
 * the table. A unit-type click refills the conversion list. The Convert button screens the typed
 * value and unit type, then writes the converted answer or the no-solution message through
 * WriteAnswer.
 */
#include "gauging/shopdata/frmConversions.h"

#include "common/Messages.h"
#include "common/ShopAnswer.h"
#include "forms/Runtime.h"
#include "gauging/shopdata/UnitConversions.h"

frmConversions::frmConversions() : Form("frmConversions") {
    SetCaption("Conversions");
    SetClientSize(4500, 4440);

    for (const std::string& name : UnitTypeNames()) popUnitType.AddItem(name);
    popUnitType.Move(240, 240, 4020, 315);
    lstUnitToConv.Move(240, 690, 4020, 1980);

    Label1.SetCaption("Value to Convert");
    Label1.SetAlignment(forms::Alignment::Right);
    Label1.Move(240, 2850, 1560, 255);
    txtToConvert.Move(1920, 2820, 2340, 285);
    Command1.SetCaption("Convert");
    Command1.Move(3045, 3270, 1215, 375);
    txtConvAns.Move(240, 3840, 4020, 285);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    popUnitType.OnClick([this] { popUnitType_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
}

void frmConversions::Form_Load() {
    // The conversion list is emptied here; items are added to it only in popUnitType_Click.
    lstUnitToConv.Clear();
    popUnitType.SetListIndex(0);
    lstUnitToConv.SetListIndex(0);
}

void frmConversions::popUnitType_Click() {
    const std::vector<std::string> items = ConversionItems(popUnitType.ListIndex());
    // An index outside the table leaves the current conversion list and answer as they are.
    if (items.empty()) return;
    lstUnitToConv.Clear();
    for (const std::string& item : items) lstUnitToConv.AddItem(item);
    lstUnitToConv.SetListIndex(0);
    // The old answer belonged to the previous unit type, so it is cleared.
    txtConvAns.SetText("");
}

void frmConversions::Command1_Click() {
    const std::string refusal = ConversionRefusal(txtToConvert.Text(), popUnitType.ListIndex());
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    // The conversion list's text supplies the answer's label and its index picks the formula; an
    // index outside the type's rows converts to 0.
    WriteAnswer(txtConvAns, ConvertUnits(txtToConvert.Text(), popUnitType.ListIndex(),
                                         lstUnitToConv.ListIndex(), lstUnitToConv.Text()));
}

FENROW_REGISTER_FORM(frmConversions);
