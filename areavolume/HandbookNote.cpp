/*
 * Shows one fixed note through the shared program message, for the picture button of both windows.
 */
#include "areavolume/HandbookNote.h"

#include "common/Messages.h"

namespace {

const std::string kHandbookNote =
    "Any edition of Machinery's Handbook has diagrams and formulas in math section (areas and volumes) to "
    "use as needed, Velk follows these diagrams.";

}  // namespace

void ShowHandbookNote() {
    ShowProgramMessage(kHandbookNote);
}
