/*
 * Computes the weight, length and cost of a batch of bar-stock pieces. kShapes lists its entries
 * in StockShape order, so the list index chosen in popStockType is used directly as the shape.
 * Choosing a shape renames the size row and shows the height row only for flat stock. Calculate
 * gathers the six texts into StockTexts and checks them with MaterialWeightRefusal. It then
 * confirms the index with IsStockShape before casting it for MaterialWeightAnswer, together with
 * the steel or aluminium choice.
 */
#include "gauging/shopdata/frmWeight.h"

#include <iterator>

#include "common/Messages.h"
#include "common/ShopAnswer.h"
#include "forms/Runtime.h"
#include "gauging/shopdata/MaterialWeight.h"

namespace {

// The list entries in StockShape order, with the caption of the size box; only flat stock has a height.
const struct {
    const char* entry;
    // The caption given to the first size row when this shape is chosen.
    const char* sizeCaption;
} kShapes[] = {{"Round Stock", "Diameter"},
               {"Flat Stock", "Width"},
               {"Square Stock", "Square Size"},
               {"Hexagon Stock", "Hex Size"},
               {"Octagon Stock", "Oct Size"}};

}  // namespace

frmWeight::frmWeight() : Form("frmWeight") {
    SetCaption("Material Weight & Length");
    SetClientSize(4800, 6480);

    Label2.SetCaption("Shape-->");
    Label2.SetAlignment(forms::Alignment::Right);
    Label2.Move(240, 330, 1320, 255);
    // Entries are added in table order, so list index n is kShapes[n] and StockShape n.
    for (const auto& shape : kShapes) popStockType.AddItem(shape.entry);
    popStockType.Move(1680, 300, 2880, 315);

    Frame1.SetCaption("Material");
    Frame1.Move(240, 780, 4320, 615);
    optSteel.SetContainer(Frame1);
    optSteel.SetCaption("Steel");
    optSteel.Move(480, 255, 1215, 255);
    optSteel.SetValue(true);
    Option2.SetContainer(Frame1);
    Option2.SetCaption("Aluminium");
    Option2.Move(2280, 255, 1455, 255);

    forms::PlaceCaptionedRows({{Field1667, txtDiaW, ""},
                               {Label1651, txtHeightW, "Height"},
                               {Label1650, txtThruW, "Thru Hole"},
                               {Label1644, txtLengthW, "Length"},
                               {Label6, txtQtyW, "Part Qty."},
                               {Label5, txtCost, "Cost per lb. "}},
                              1620, 1320, 2880);

    Command2.SetCaption("Clear All");
    Command2.Move(240, 4200, 1215, 375);
    Command1.SetCaption("Calculate");
    Command1.Move(3345, 4200, 1215, 375);
    txtWeightAns.SetMultiLine(true, forms::ScrollBars::Vertical);
    txtWeightAns.Move(240, 4740, 4320, 1500);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    popStockType.OnClick([this] { popStockType_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmWeight::Form_Load() {
    // Form_Load selects round stock and sets its Diameter caption directly. It seeds no through
    // hole, one part and zero cost.
    popStockType.SetListIndex(kRoundStock);
    txtThruW.SetText("0");
    Field1667.SetCaption("Diameter");
    txtQtyW.SetText("1");
    txtCost.SetText("0");
}

void frmWeight::popStockType_Click() {
    const int shape = popStockType.ListIndex();
    // An index outside the table, such as one with no entry chosen, leaves the captions and
    // visibility unchanged.
    if (shape < 0 || shape >= static_cast<int>(std::size(kShapes))) return;
    Field1667.SetCaption(kShapes[shape].sizeCaption);
    // Only flat stock needs a height. For example, Square Stock (index 2) hides both the box and
    // its label.
    txtHeightW.SetVisible(shape == kFlatStock);
    Label1651.SetVisible(shape == kFlatStock);
}

void frmWeight::Command1_Click() {
    const StockTexts texts{txtDiaW.Text(),    txtHeightW.Text(), txtThruW.Text(),
                           txtLengthW.Text(), txtQtyW.Text(),    txtCost.Text()};
    const int shape = popStockType.ListIndex();
    const std::string refusal = MaterialWeightRefusal(shape, texts);
    if (!refusal.empty()) return ShowProgramMessage(refusal);
    // A refusal from the list check goes into the answer box instead of a message.
    if (!IsStockShape(shape)) return RefuseAnswer(txtWeightAns, kChooseEntryMessage);
    txtWeightAns.SetText(kCalculatingText);
    // The cast to StockShape is reached only after IsStockShape accepted the index.
    WriteAnswer(txtWeightAns, MaterialWeightAnswer(static_cast<StockShape>(shape), optSteel.Value(), texts));
}

// The cost box is not emptied, and the shape and material choices stay as they are.
void frmWeight::Command2_Click() {
    txtLengthW.SetText("");
    txtDiaW.SetText("");
    txtThruW.SetText("");
    txtWeightAns.SetText("");
    txtHeightW.SetText("");
    txtQtyW.SetText("");
}

FENROW_REGISTER_FORM(frmWeight);
