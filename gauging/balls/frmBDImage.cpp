/*
 * Builds a window with four diagrams stacked in the same spot and a list that picks which one
 * shows. The constructor lays out the images and wires the list. Form_Load selects the first
 * entry, and the click handler then hides every image except the one whose array position matches
 * the list index. The list items and the images array must therefore stay in the same order.
 */
#include "gauging/balls/frmBDImage.h"

#include <array>

#include "forms/Runtime.h"

frmBDImage::frmBDImage() : Form("frmBDImage") {
    SetCaption("");
    SetClientSize(4740, 4800);

    for (const char* item : {"Sharp Corner & Ball Drop", "Hole Depth", "Chamfer Diameter", "Angle Length"})
        cboBallView.AddItem(item);
    cboBallView.Move(120, 120, 3000, 315);

    const struct {
        forms::Image& image;
        const char* picture;
    } diagrams[] = {{imgSC, "balls_sharp_corner.svg"},
                    {imgHoledepth, "balls_hole_depth.svg"},
                    {imgChamfer, "balls_chamfer.svg"},
                    {imgAngDist, "balls_angle_length.svg"}};
    for (const auto& diagram : diagrams) {
        diagram.image.SetStretch(false);
        diagram.image.Move(120, 570, 4500, 4110);
        diagram.image.SetPicture(diagram.picture);
    }

    cboBallView.OnClick([this] { cboBallView_Click(); });
}

void frmBDImage::Form_Load() {
    // Its click shows the sharp-corner diagram alone.
    cboBallView.SetListIndex(0);
}

void frmBDImage::cboBallView_Click() {
    const std::array<forms::Image*, 4> images = {&imgSC, &imgHoledepth, &imgChamfer, &imgAngDist};
    const int shown = cboBallView.ListIndex();
    // An index outside the four images, such as a negative one, leaves every image's visibility as
    // it was.
    if (shown < 0 || shown >= static_cast<int>(images.size())) return;
    for (int i = 0; i < static_cast<int>(images.size()); ++i) images[i]->SetVisible(i == shown);
}

FENROW_REGISTER_FORM(frmBDImage);
