/*
 * Declares the material-weight window. Its controls are members constructed with the form and
 * registered by name. The constructor wires the shape list and both buttons to their handlers, and
 * Form_Load sets the starting shape and default values. Calculate reads every input box together
 * with the shape index and the steel option. It writes its result or refusal into the multi-line
 * answer box.
 */
#pragma once
// Material Weight & Length: weight, bar length and cost of a batch of bar-stock pieces.

#include "forms/Form.h"

class frmWeight : public forms::Form {
  public:
    frmWeight();

    forms::Label Label2{*this, "Label2"};
    // Its list index doubles as the StockShape value, because entries are added in kShapes order.
    forms::ComboBox popStockType{*this, "popStockType"};
    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optSteel{*this, "optSteel"};
    // The aluminium choice. Calculate reads only optSteel, so aluminium is simply optSteel not
    // selected.
    forms::OptionButton Option2{*this, "Option2"};
    // Its caption changes with the chosen shape, for example Diameter or Hex Size.
    forms::Label Field1667{*this, "Field1667"};
    forms::TextBox txtDiaW{*this, "txtDiaW"};
    // Shown only while flat stock is chosen, together with txtHeightW.
    forms::Label Label1651{*this, "Label1651"};
    forms::TextBox txtHeightW{*this, "txtHeightW"};
    forms::Label Label1650{*this, "Label1650"};
    forms::TextBox txtThruW{*this, "txtThruW"};
    forms::Label Label1644{*this, "Label1644"};
    forms::TextBox txtLengthW{*this, "txtLengthW"};
    forms::Label Label6{*this, "Label6"};
    forms::TextBox txtQtyW{*this, "txtQtyW"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox txtCost{*this, "txtCost"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command1{*this, "Command1"};
    // Scrolls vertically, and holds the calculating text, a refusal or the answer.
    forms::TextBox txtWeightAns{*this, "txtWeightAns"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void popStockType_Click();
    void Command1_Click();
    void Command2_Click();
};
