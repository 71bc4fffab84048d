/*
 * The cusp height and step over window. The option buttons choose which value is sought and
 * relabel the box that holds the known one. Calculate passes that choice and both boxes to
 * SolveCusp and shows the answer or refusal in the answer box.
 */
#include "gauging/threads/frmCusp.h"

#include "common/WindowOps.h"
#include "gauging/threads/CuspHeight.h"
#include "gauging/threads/ShopLayout.h"
#include "gauging/threads/frmCuspImage.h"

frmCusp::frmCusp() : Form("frmCusp") {
    SetCaption("Cusp Height<-->Step Over");
    SetClientSize(4320, 3000);
    forms::PlaceCaptionedRows({{lblCuspOrStep, txtStepOrCusp, "Step Over"}, {Label2, txtRadCusp, "Radius"}},
                              300, 1560, 2160);

    Frame1.SetCaption("Find");
    Frame1.Move(240, 1140, 3840, 555);
    optCusp.SetContainer(Frame1);
    optCusp.SetCaption("Cusp Height");
    optCusp.Move(240, 240, 1560, 255);
    optStep.SetContainer(Frame1);
    optStep.SetCaption("Step Over");
    optStep.Move(2040, 240, 1560, 255);
    // Cusp Height starts chosen, which matches the known box's first caption, "Step Over".
    optCusp.SetValue(true);

    txtCuspAns.Move(240, 1860, 3840, 285);
    PlaceButtonRow({{Command1, "Calculate"}, {Command2, "Clear All"}, {Command3, "Image"}}, 2400, 3840);

    optCusp.OnClick([this] { optCusp_Click(); });
    optStep.OnClick([this] { optStep_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

void frmCusp::optCusp_Click() {
    ShowKnownCaption();
}

void frmCusp::optStep_Click() {
    ShowKnownCaption();
}

void frmCusp::Command1_Click() {
    // Any state other than Cusp Height being set counts as finding the step over.
    const CuspFind find = optCusp.Value() ? kFindCuspHeight : kFindStepOver;
    ShowAnswer(txtCuspAns, SolveCusp(find, txtStepOrCusp.Text(), txtRadCusp.Text()));
}

void frmCusp::Command2_Click() {
    // Clears the answer box along with the entries, so no old answer stays beside empty fields.
    for (forms::TextBox* box : {&txtStepOrCusp, &txtRadCusp, &txtCuspAns}) box->SetText("");
}

void frmCusp::Command3_Click() {
    ShowForm(TheForm<frmCuspImage>());
}

// The box holds what is known: the step over when the cusp height is sought, and the other way round.
void frmCusp::ShowKnownCaption() {
    // If neither option is set, the caption stays as it was.
    if (optCusp.Value())
        lblCuspOrStep.SetCaption("Step Over");
    else if (optStep.Value())
        lblCuspOrStep.SetCaption("Cusp Height");
}

FENROW_REGISTER_FORM(frmCusp);
