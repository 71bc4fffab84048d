#pragma once
// Polygons: the three sizes of a square, hexagon or octagon from any one of them. The three boxes are
// inputs and outputs: Calculate fills the two that were empty.

#include "forms/Form.h"
#include "geometry/circles/Polygons.h"

class frmPolygons : public forms::Form {
  public:
    frmPolygons();

    forms::Image imgSquare{*this, "imgSquare"};
    forms::Image imgHex{*this, "imgHex"};
    forms::Image imgOct{*this, "imgOct"};
    forms::Label Label4{*this, "Label4"};
    forms::ComboBox cboShape{*this, "cboShape"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtPol1{*this, "txtPol1"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtPol2{*this, "txtPol2"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtPol3{*this, "txtPol3"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Form_Load() override;
    void cboShape_Click();
    void Command1_Click();
    void Command2_Click();

  private:
    void WriteSizes(const forms::TextBox& given, PolygonShape shape, const PolygonSizes& sizes);
};
