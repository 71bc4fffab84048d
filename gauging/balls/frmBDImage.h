#pragma once
// The ball-drop diagrams: sharp corner and ball drop, hole depth, chamfer diameter and angle length,
// one at a time as picked from the list.

#include "forms/Form.h"

class frmBDImage : public forms::Form {
  public:
    frmBDImage();

    forms::ComboBox cboBallView{*this, "cboBallView"};
    forms::Image imgSC{*this, "imgSC"};
    forms::Image imgHoledepth{*this, "imgHoledepth"};
    forms::Image imgChamfer{*this, "imgChamfer"};
    forms::Image imgAngDist{*this, "imgAngDist"};

    void Form_Load() override;
    void cboBallView_Click();
};
