/*
 * Shows dovetail help pictures, one at a time, chosen from a drop-down combo. kPictures pairs each
 * list entry with a file name that is appended to ProgramFolder(), so the chosen list index
 * selects the file. The constructor shows a bundled diagram at first, and Form_Load selects the
 * first entry. Each choice loads the file again through LoadPictureFile. The result decides
 * whether the picture is shown, blanked with a message, or kept with a message.
 */
#include "gauging/tapers/frmDoveHelp.h"

#include "common/Messages.h"
#include "common/WindowOps.h"

namespace {

// Shown when the chosen file is not found, and the picture is then blanked.
const std::string kMissingPicture = "Error, Missing the picture file or the name of it was changed!";
// Shown for any other load failure, and the picture already displayed stays.
const std::string kPictureFault = "An error has ocuured loading the picture.";

// The pictures lie beside the program; their names are fixed (one holds blanks, one mixed case).
const struct {
    const char* item;
    const char* file;
} kPictures[] = {
    {"Over Rolls or S/C Outside", "/sc_or.bmp"},
    {"Over Rolls or S/C Inside", "/id over rolls.bmp"},
    {"Angle Plane External", "/angle_plane.bmp"},
    {"Angle Plane Internal", "/angle_planeID.bmp"},
    {"Roll Position", "/riser.bmp"},
};
// The number of table entries, the upper bound for the index check in popDps_Click.
constexpr int kPictureCount = sizeof(kPictures) / sizeof(kPictures[0]);

}  // namespace

frmDoveHelp::frmDoveHelp() : Form("frmDoveHelp") {
    SetCaption("Dove Tail Help");
    SetClientSize(6480, 5400);
    popDps.SetStyle(forms::ComboStyle::DropDownCombo);
    // Entries are added in table order, so list index n names kPictures[n].
    for (const auto& picture : kPictures) popDps.AddItem(picture.item);
    popDps.Move(240, 180, 6000, 315);
    Image1.SetStretch(false);
    Image1.Move(240, 660, 6000, 4500);
    // The first picture is a bundled drawing rather than a file from the program's folder.
    Image1.SetPicture("tapers_sc_or.svg");
    forms::PlaceRaisedFrame(*this, Line1, Line2, Line3, Line4);

    popDps.OnClick([this] { popDps_Click(); });
}

void frmDoveHelp::Form_Load() {
    popDps.SetListIndex(0);
}

// Read each time it is chosen: a missing file blanks the picture, any other fault keeps the one shown.
void frmDoveHelp::popDps_Click() {
    const int index = popDps.ListIndex();
    // An index outside the table leaves the current picture and shows no message.
    if (index < 0 || index >= kPictureCount) return;
    const std::string path = ProgramFolder() + kPictures[index].file;
    switch (LoadPictureFile(path)) {
        case forms::PictureLoad::Loaded:
            // The image takes the path only after LoadPictureFile has reported that it loaded.
            Image1.SetPicture(path);
            break;
        case forms::PictureLoad::MissingFile:
            ShowProgramMessage(kMissingPicture);
            Image1.SetPicture("");
            break;
        case forms::PictureLoad::Failed:
            ShowProgramMessage(kPictureFault);
            break;
    }
}

FENROW_REGISTER_FORM(frmDoveHelp);
