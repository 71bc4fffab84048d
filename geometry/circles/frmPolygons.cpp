/*
 * Builds the Polygons window, which shows the chosen shape's picture above the list and hides the
 * other two. Calculate accepts exactly one filled box among Across Points, Across Flats and Size
 * of Flat. It calls the matching Polygons function, refuses when any of the three results is not
 * finite, and lets WriteSizes fill the other two boxes. The given box keeps its text, so a second
 * Calculate without Clear All finds three filled boxes and is refused.
 */
#include "geometry/circles/frmPolygons.h"

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindowOps.h"

namespace {

const std::string kFillOnlyOneField = "Please fill only one data field.";
const std::string kFillOneField = "Please fill one data field.";

// Shows a picture at its own size in pixels, centred in the space above the shape list.
void PlacePicture(forms::Image& image, const char* picture, int widthPixels, int heightPixels) {
    // Sizes and positions here are in twips, at 15 per pixel.
    const int twipsPerPixel = 15;
    const int centreX = 1980, centreY = 1065;
    const int width = widthPixels * twipsPerPixel, height = heightPixels * twipsPerPixel;
    image.SetStretch(false);
    image.SetPicture(picture);
    // Example: the square is 101 by 104 pixels, so 1515 by 1560 twips. It is placed at left 1980 -
    // 757 = 1223 and top 1065 - 780 = 285, with integer halving.
    image.Move(centreX - width / 2, centreY - height / 2, width, height);
}

}  // namespace

frmPolygons::frmPolygons() : Form("frmPolygons") {
    SetCaption("Polygons");
    SetClientSize(3960, 4560);

    PlacePicture(imgSquare, "poly_square.svg", 101, 104);
    PlacePicture(imgHex, "poly_hexagon.svg", 124, 112);
    PlacePicture(imgOct, "poly_octagon.svg", 123, 119);
    // Only the square starts visible, matching the shape that Form_Load selects.
    imgHex.SetVisible(false);
    imgOct.SetVisible(false);

    Label4.SetCaption("Shape-->");
    Label4.SetAlignment(forms::Alignment::Right);
    Label4.Move(240, 2190, 1320, 255);
    cboShape.SetStyle(forms::ComboStyle::DropDownList);
    for (const char* item : {"Square", "Hexagon", "Octagon"}) cboShape.AddItem(item);
    cboShape.Move(1680, 2160, 2040, 315);

    const int rowTops[] = {2610, 3030, 3450};
    forms::Label* captions[] = {&Label1, &Label2, &Label3};
    forms::TextBox* boxes[] = {&txtPol1, &txtPol2, &txtPol3};
    const char* texts[] = {"Across Points", "Across Flats", "Size of Flat"};
    for (int row = 0; row < 3; ++row) {
        captions[row]->SetCaption(texts[row]);
        captions[row]->SetAlignment(forms::Alignment::Right);
        captions[row]->Move(240, rowTops[row] + 30, 1320, 255);
        boxes[row]->Move(1680, rowTops[row], 2040, 285);
    }

    Command1.SetCaption("Calculate");
    Command1.Move(240, 3960, 1215, 375);
    Command2.SetCaption("Clear All");
    Command2.Move(2505, 3960, 1215, 375);
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    cboShape.OnClick([this] { cboShape_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

void frmPolygons::Form_Load() {
    cboShape.SetListIndex(kSquare);
}

void frmPolygons::cboShape_Click() {
    const int index = cboShape.ListIndex();
    // With no selection, the pictures are kept as they are.
    if (index < kSquare || index > kOctagon) return;
    imgSquare.SetVisible(index == kSquare);
    imgHex.SetVisible(index == kHexagon);
    imgOct.SetVisible(index == kOctagon);
}

void frmPolygons::Command1_Click() {
    int filled = 0;
    for (const forms::TextBox* box : {&txtPol1, &txtPol2, &txtPol3})
        if (!box->Text().empty()) ++filled;
    // Too many filled boxes are reported before none.
    if (filled > 1) return ShowProgramMessage(kFillOnlyOneField);
    if (filled == 0) return ShowProgramMessage(kFillOneField);

    const int index = cboShape.ListIndex();
    if (index < kSquare || index > kOctagon) return;
    const auto shape = static_cast<PolygonShape>(index);
    // Exactly one box is filled by now, so the order of these tests decides nothing.
    const forms::TextBox& given = !txtPol2.Text().empty()   ? txtPol2
                                  : !txtPol1.Text().empty() ? txtPol1
                                                            : txtPol3;
    const double value = ParseLeadingNumber(given.Text());
    // The box that was filled picks the function, and the same box identity is passed on so
    // WriteSizes leaves it untouched.
    const PolygonSizes sizes = &given == &txtPol2   ? PolygonFromAcrossFlats(shape, value)
                               : &given == &txtPol1 ? PolygonFromAcrossPoints(shape, value)
                                                    : PolygonFromSizeOfFlat(shape, value);
    // All three sizes are checked, since any one of them may come out infinite or NaN.
    if (!AllFinite({sizes.acrossPoints, sizes.acrossFlats, sizes.sizeOfFlat}))
        return ShowProgramMessage(kNoSolutionMessage);
    WriteSizes(given, shape, sizes);
}

void frmPolygons::Command2_Click() {
    // The shape and its picture stay as chosen.
    txtPol1.SetText("");
    txtPol2.SetText("");
    txtPol3.SetText("");
}

// Fills the two empty boxes. A square's flat equals its size across the flats, so the typed text is
// copied over as it stands.
void frmPolygons::WriteSizes(const forms::TextBox& given, PolygonShape shape, const PolygonSizes& sizes) {
    // Each branch writes only the boxes that differ from the given one, so the typed value is
    // never overwritten.
    const bool square = shape == kSquare;
    if (&given != &txtPol1) txtPol1.SetText(RoundedText(sizes.acrossPoints, gDecPlace));
    if (&given == &txtPol2)
        txtPol3.SetText(square ? txtPol2.Text() : RoundedText(sizes.sizeOfFlat, gDecPlace));
    if (&given == &txtPol3)
        txtPol2.SetText(square ? txtPol3.Text() : RoundedText(sizes.acrossFlats, gDecPlace));
    if (&given == &txtPol1) {
        txtPol2.SetText(RoundedText(sizes.acrossFlats, gDecPlace));
        txtPol3.SetText(RoundedText(sizes.sizeOfFlat, gDecPlace));
    }
}

FENROW_REGISTER_FORM(frmPolygons);
