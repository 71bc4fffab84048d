/*
 * Maps calculator names to the window classes they open: one table in the home list's order, one
 * for names only the quick launcher knows, and a lookup that tries the first table, then the
 * second.
 */
#include "shell/CalculatorTable.h"

#include <array>

namespace {

// Position in this array is the list row, since the home window fills its list from it and opens
// the entry at the clicked index; reordering here reorders both.
constexpr std::array<CalculatorEntry, 34> kListed{{
    {"Ball Drop", "frmBallDrop"},
    {"Ball Substitution", "frmBallSub"},
    {"Circle Data", "frmCircleData"},
    {"Circle Divided", "frmCirDivided"},
    {"Circle Segments", "frmCircSegments"},
    {"Countersink", "frmCounterSink"},
    {"Cusp Height<-->Step Over", "frmCusp"},
    {"DD <--> DMS", "frmDDtoDMS"},
    {"Distance Between Two Points", "frmDistTwoPoints"},
    {"Dove Tails", "frmRoll"},
    {"Drill Tip Compensation", "frmDrillTip"},
    {"Gage Pin in a Diamond Shape", "frmPinInaDiamond"},
    {"I K - I J  Arc Center", "frmIK"},
    {"Intersection of Two Lines", "frmIntersect"},
    {"IPM <--> IPR", "frmIpmIpr"},
    {"Material Weight & Length", "frmWeight"},
    {"Middle of Two Points", "frmMidTwoPoints"},
    {"Min. & Max. Ball Diameters", "frmMinMaxBall"},
    {"Polar Coordinates", "frmPolar"},
    {"Polygons", "frmPolygons"},
    {"SFM <--> RPM", "frmSfmToRpm"},
    {"Shift and Rotation of Points", "frmRotate"},
    {"Sine Plate", "frmSinePlate"},
    {"Slope and Angle of a Line", "frmInclineOfLine"},
    {"Tangency Points & Distances", "frmTangency"},
    {"Tap Drill Sizes", "frmTap"},
    {"Tapers", "frmTapers"},
    {"Three Point Arc Center", "frmArcCenter"},
    {"Three Wire Check", "frmThreeWire"},
    {"Tool Radius Compensation", "frmTRC"},
    {"Trigonometry (Right and Oblique)", "frmTrigMain"},
    {"True Position", "frmTruePos"},
    {"Two Ball Angle Check [Ball to Ball]", "frmBallToBall"},
    {"Two Ball Angle Check [Face to Ball]", "frmFaceToBall"},
}};

// Hole lists open from the launcher only: the settings window cannot choose them, a stored name can.
constexpr std::array<CalculatorEntry, 2> kLauncherOnly{{
    {"Bolt Circle", "frmBoltCircle"},
    {"Grid Hole Pattern", "frmGrid"},
}};

// Compares the whole name exactly, case included, and returns the first matching entry's window,
// or empty text when no entry matches.
std::string WindowNamed(std::span<const CalculatorEntry> table, const std::string& name) {
    for (const CalculatorEntry& entry : table)
        if (name == entry.name) return entry.window;
    return "";
}

}  // namespace

std::span<const CalculatorEntry> ListedCalculators() {
    return kListed;
}

std::string LauncherWindow(const std::string& name) {
    std::string window = WindowNamed(kListed, name);
    // An empty result from the listed table sends the name on to the launcher-only one: "Bolt
    // Circle" misses the first and yields "frmBoltCircle" from the second.
    return window.empty() ? WindowNamed(kLauncherOnly, name) : window;
}
