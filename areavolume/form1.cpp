/*
 * Builds the shape list window and fills its list from the catalogue in enum order. A click
 * prepares and shows the input window, and the picture button shows the handbook note.
 */
#include "areavolume/form1.h"

#include "areavolume/HandbookNote.h"
#include "areavolume/ShapeCatalogue.h"
#include "areavolume/form2.h"
#include "common/WindowOps.h"

form1::form1() : Form("form1") {
    SetCaption("Area / Volume");
    SetClientSize(3960, 5325);

    Label1.SetCaption("Area \\ Volume");
    Label1.SetFont({.name = "Arial", .points = 12, .bold = true});
    Label1.SetAlignment(forms::Alignment::Center);
    Label1.Move(240, 180, 3480, 360);
    // Adding in enum order makes a list index equal to its Shape value, which CalculateShape casts
    // back.
    for (int shape = 0; shape < kShapeCount; ++shape) lstArea.AddItem(CatalogueEntry(shape).listEntry);
    lstArea.Move(240, 660, 3480, 3915);
    Command3.SetPicture(kNotePicture);
    Command3.Move(3120, 4665, 600, 480);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    lstArea.OnClick([this] { lstArea_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

// Every selection starts the input window afresh: empty boxes, the shape's captions and heading.
void form1::lstArea_Click() {
    form2& input = TheForm<form2>();
    input.ClearBoxes();
    const int shape = lstArea.ListIndex();
    // With nothing selected, the input window is left cleared but not shown.
    if (!IsShape(shape)) return;
    const ShapeEntry& entry = CatalogueEntry(shape);
    input.ShowRowsFor(entry);
    ShowForm(input);
    input.lblType.SetCaption(entry.heading);
}

void form1::Command3_Click() {
    ShowHandbookNote();
}

FENROW_REGISTER_FORM(form1);
