/*
 * Computes the three-wire thread window's answers. SetUpThreeWire checks the entries and converts
 * them into the chosen form's units: inches with n threads per inch, or millimetres with the pitch
 * P. It also flags a wire outside the form's limits. MeasureThreeWire then takes the formula from
 * a table by form and find mode, and writes the rounded result in both units. BestWireMessage and
 * ThreadDepthMessage read only the first entry and scale the form's factors. Each per-form wrapper
 * binds one constant set to the shared over-wire, pitch-diameter and basic-measurement formulas.
 */
#include "gauging/threads/ThreeWire.h"

#include <array>

#include "common/Comparisons.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "gauging/threads/ThreadMessages.h"

namespace {

// Used when any of the three entries reads as zero.
const std::string kThreeWireFillAll =
    "Error, Please fill all three data fields with values greater than zero.";
const std::string kTpiOrPitchAboveZero = "Error, TPI or Pitch value must be greater than zero.";

// kMmToInch is a rounded 1 / 25.4, so a length taken to inches and back is not exact: 25.4 *
// 0.03937 = 0.999998.
constexpr double kMmToInch = 0.03937;
constexpr double kInchToMm = 25.4;

// The wire sizes and the single depth of a thread form, as factors of the pitch: divided by n for the
// inch forms, multiplied by P for the millimetre forms.
struct ThreadFormData {
    bool metric;
    double smallestWire;
    double largestWire;
    double bestWire;
    double singleDepth;
};
// Rows follow the ThreadForm order. The last row, ISO Metric, repeats the ANSU row, and kFormulas'
// last row also uses the ANSU formulas, so ISO Metric works in inches with n.
constexpr std::array<ThreadFormData, 7> kThreadForms = {{
    {false, 0.56, 0.9, 0.57735, 0.61343},
    {false, 0.54, 0.76, 0.56369, 0.64033},
    {false, 0.56, 0.9, 0.57735, 0.8660254},
    {false, 0.487263, 0.650013, 0.51645, 0.5},
    {true, 0.54076, 0.97828, 0.55902, 0.75},
    {true, 0.49852, 0.72889, 0.54625, 0.6},
    {false, 0.56, 0.9, 0.57735, 0.61343},
}};

// The handbook constants of one form's three formulas: the factor of the wire size, the pitch term
// of the measurement over wires and that of the basic measurement from the major diameter.
struct WireFormula {
    bool metric;
    double wireFactor;
    double overWireTerm;
    double basicTerm;
};
// The millimetre sets have metric true, so PitchTerm multiplies their terms by P instead of
// dividing by n.
constexpr WireFormula kAnsuFormula{false, 3, 0.86603, 1.51555};
constexpr WireFormula kWhitworthFormula{false, 3.16568, 0.96049, 1.60082};
constexpr WireFormula kSharpVFormula{false, 3, 0.86603, 1.73205};
constexpr WireFormula kAcmeFormula{false, 4.9939, 1.933357, 2.43334};
constexpr WireFormula kLowenherzFormula{true, 3.23594, 1, 1.75};
constexpr WireFormula kBritishAssocFormula{true, 3.4829, 1.13634, 1.73634};

// A term that goes with the pitch: k / n for the inch forms, k * P for the millimetre forms.
double PitchTerm(bool metric, double factor, double pitchArgument) {
    // The ANSU over-wire term at 20 TPI is 0.86603 / 20 = 0.0433015. The Lowenherz term at P = 1
    // mm is 1 * 1 = 1.
    return metric ? factor * pitchArgument : factor / pitchArgument;
}

std::string Rounded(double value) {
    return RoundedText(value, gDecPlace);
}

// M = E + (factor * W - term). For ANSU with E = 0.4675, W = 0.0289 and n = 20: 0.4675 + (0.0867 -
// 0.0433015) = 0.5108985.
std::string OverWires(const WireFormula& f, double pitchDia, double wire, double pitchArgument) {
    return Rounded(pitchDia + (f.wireFactor * wire - PitchTerm(f.metric, f.overWireTerm, pitchArgument)));
}

// This is the inverse of OverWires, E = M - (factor * W - term), so the two agree up to rounding.
std::string PitchDia(const WireFormula& f, double overWires, double wire, double pitchArgument) {
    return Rounded(overWires - (f.wireFactor * wire - PitchTerm(f.metric, f.overWireTerm, pitchArgument)));
}

std::string BasicOverWires(const WireFormula& f, double majorDia, double wire, double pitchArgument) {
    return Rounded((majorDia - PitchTerm(f.metric, f.basicTerm, pitchArgument)) + f.wireFactor * wire);
}

using Formula = std::string (*)(double, double, double);
// Rows follow ThreadForm and columns follow WireFindMode. MeasureThreeWire indexes both without
// checking, so its indices must come from a setup that SetUpThreeWire did not refuse.
constexpr std::array<std::array<Formula, 3>, 7> kFormulas = {{
    {MeasOverWiresAnsu, PitchDiaAnsu, BasicOverWiresAnsu},
    {MeasOverWiresWhit, PitchDiaWhit, BasicOverWiresWhit},
    {MeasOverWiresSharpV, PitchDiaSharpV, BasicOverWiresSharpV},
    {MeasOverWiresAcme, PitchDiaAcme, BasicOverWiresAcme},
    {MeasOverWiresLowenherz, PitchDiaLowenherz, BasicOverWiresLowenherz},
    {MeasOverWiresBA, PitchDiaBA, BasicOverWiresBA},
    {MeasOverWiresAnsu, PitchDiaAnsu, BasicOverWiresAnsu},
}};

// Indexed by WireFindMode; its size is also the bound that IsWireFindMode checks.
const std::array<const char*, 3> kResultLabels = {"Over Wire= ", "Pitch Dia.= ", "Basic Meas O/W= "};

// A setup holding only the refusal. Its indices stay -1, so it must not reach MeasureThreeWire.
ThreeWireSetup SetupRefusal(const ShopAnswer& refusal) {
    ThreeWireSetup setup;
    setup.refusal = refusal;
    return setup;
}

// The first entry as threads per inch. A pitch typed in millimetres becomes inches first; threads per
// inch are a count and stay as typed, also with metric input. A pitch near the smallest double
// overflows n, and a millimetre form's P = (1 / n) * 25.4 would then come out as a finite 0: callers
// check n.
double ThreadsPerInch(const ThreeWireEntries& entries, double first) {
    if (!entries.pitchEntered) return first;
    // A 1.5 mm pitch becomes 1.5 * 0.03937 = 0.059055 inch, which gives n of about 16.93.
    const double pitch = entries.metric ? first * kMmToInch : first;
    return 1 / pitch;
}

// The pitch in millimetres of a millimetre form.
double PitchInMm(double tpi) {
    // Reverses ThreadsPerInch: for that n of about 16.93 it gives P of about 1.5 mm.
    return (1 / tpi) * kInchToMm;
}

// A wire size or depth of the form in inches; the millimetre forms' sizes come from P in millimetres.
double InchSize(const ThreadFormData& form, double factor, double tpi) {
    if (!form.metric) return factor / tpi;
    // For the Lowenherz depth at P = 1 mm: 0.75 * 1 * 0.03937 = 0.0295275 inch.
    return factor * PitchInMm(tpi) * kMmToInch;
}

// "label .02887 [ .73323 mm]": five places each, the millimetres from the unrounded inches.
std::string InchAndMmLine(const std::string& label, double inches) {
    return label + RoundedText(inches, 5) + " [" + RoundedText(inches * kInchToMm, 5) + " mm]";
}

}  // namespace

// The list order must match ThreadForm and both tables, because the selected index is used
// directly as the form.
std::vector<std::string> ThreadFormNames() {
    const std::string degree = CharFromCode(176);
    return {"ANSU (60" + degree + ")",
            "Whitworth (55" + degree + ")",
            "Sharp V (60" + degree + ")",
            "Acme (29" + degree + ")",
            "L" + CharFromCode(246) + "wenherz (53" + degree + " 8')",
            "British Assoc. (47" + degree + " 30')",
            "ISO Metric (60" + degree + ")"};
}

// The bound comes from the table's size, so -1 (no selection) and any index past the last form are
// refused before a table lookup.
bool IsThreadForm(int index) {
    return index >= 0 && index < static_cast<int>(kThreadForms.size());
}

bool IsWireFindMode(int index) {
    return index >= 0 && index < static_cast<int>(kResultLabels.size());
}

// The inch wrappers pass n straight to PitchTerm as the divisor.
std::string MeasOverWiresAnsu(double pitchDia, double wire, double tpi) {
    return OverWires(kAnsuFormula, pitchDia, wire, tpi);
}
std::string PitchDiaAnsu(double overWires, double wire, double tpi) {
    return PitchDia(kAnsuFormula, overWires, wire, tpi);
}
std::string BasicOverWiresAnsu(double majorDia, double wire, double tpi) {
    return BasicOverWires(kAnsuFormula, majorDia, wire, tpi);
}
std::string MeasOverWiresWhit(double pitchDia, double wire, double tpi) {
    return OverWires(kWhitworthFormula, pitchDia, wire, tpi);
}
std::string PitchDiaWhit(double overWires, double wire, double tpi) {
    return PitchDia(kWhitworthFormula, overWires, wire, tpi);
}
std::string BasicOverWiresWhit(double majorDia, double wire, double tpi) {
    return BasicOverWires(kWhitworthFormula, majorDia, wire, tpi);
}
std::string MeasOverWiresSharpV(double pitchDia, double wire, double tpi) {
    return OverWires(kSharpVFormula, pitchDia, wire, tpi);
}
std::string PitchDiaSharpV(double overWires, double wire, double tpi) {
    return PitchDia(kSharpVFormula, overWires, wire, tpi);
}
std::string BasicOverWiresSharpV(double majorDia, double wire, double tpi) {
    return BasicOverWires(kSharpVFormula, majorDia, wire, tpi);
}
std::string MeasOverWiresAcme(double pitchDia, double wire, double tpi) {
    return OverWires(kAcmeFormula, pitchDia, wire, tpi);
}
std::string PitchDiaAcme(double overWires, double wire, double tpi) {
    return PitchDia(kAcmeFormula, overWires, wire, tpi);
}
std::string BasicOverWiresAcme(double majorDia, double wire, double tpi) {
    return BasicOverWires(kAcmeFormula, majorDia, wire, tpi);
}
// In the Lowenherz and British Association wrappers the lengths are in millimetres and the last
// argument is P in millimetres, as SetUpThreeWire supplies in pitchArgument.
std::string MeasOverWiresLowenherz(double pitchDia, double wire, double pitchMm) {
    return OverWires(kLowenherzFormula, pitchDia, wire, pitchMm);
}
std::string PitchDiaLowenherz(double overWires, double wire, double pitchMm) {
    return PitchDia(kLowenherzFormula, overWires, wire, pitchMm);
}
std::string BasicOverWiresLowenherz(double majorDia, double wire, double pitchMm) {
    return BasicOverWires(kLowenherzFormula, majorDia, wire, pitchMm);
}
std::string MeasOverWiresBA(double pitchDia, double wire, double pitchMm) {
    return OverWires(kBritishAssocFormula, pitchDia, wire, pitchMm);
}
std::string PitchDiaBA(double overWires, double wire, double pitchMm) {
    return PitchDia(kBritishAssocFormula, overWires, wire, pitchMm);
}
std::string BasicOverWiresBA(double majorDia, double wire, double pitchMm) {
    return BasicOverWires(kBritishAssocFormula, majorDia, wire, pitchMm);
}

ThreeWireSetup SetUpThreeWire(const ThreeWireEntries& entries) {
    // Checked first, since both indices pick rows and columns from the tables.
    if (!IsThreadForm(entries.threadForm) || !IsWireFindMode(entries.findMode))
        return SetupRefusal(ShopAnswer::NoAnswer(kChooseEntryMessage));
    const double first = ParseLeadingNumber(entries.first);
    double wire = ParseLeadingNumber(entries.wire);
    double third = ParseLeadingNumber(entries.third);
    // A zero entry is refused before any unit conversion.
    if (first == 0 || wire == 0 || third == 0) return SetupRefusal(ShopAnswer::Refuse(kThreeWireFillAll));
    // Millimetre entries go to inches first, so every form starts from inches.
    if (entries.metric) {
        wire *= kMmToInch;
        third *= kMmToInch;
    }
    const double tpi = ThreadsPerInch(entries, first);

    ThreeWireSetup setup;
    setup.threadForm = entries.threadForm;
    setup.findMode = entries.findMode;
    const ThreadFormData& form = kThreadForms[entries.threadForm];
    // A millimetre form converts back: a wire typed as 0.7 mm becomes 0.7 * 0.03937 * 25.4 =
    // 0.6999986 mm.
    setup.pitchArgument = form.metric ? PitchInMm(tpi) : tpi;
    setup.wire = form.metric ? wire * kInchToMm : wire;
    setup.third = form.metric ? third * kInchToMm : third;
    // n is checked on its own because P from an infinite n comes out as a finite 0. Very large
    // entries can overflow in the unit conversions.
    if (!AllFinite({tpi, setup.pitchArgument, setup.wire, setup.third}))
        return SetupRefusal(ShopAnswer::NoAnswer(kNoSolutionMessage));

    // A wire exactly at a limit fits, also when the limit comes out a hair off (.028 at 20 TPI).
    const double smallest = PitchTerm(form.metric, form.smallestWire, setup.pitchArgument);
    // For ANSU at 20 TPI the wire may run from 0.56 / 20 = 0.028 to 0.9 / 20 = 0.045 inch.
    const double largest = PitchTerm(form.metric, form.largestWire, setup.pitchArgument);
    // A wire outside the limits only sets this flag; the setup is still returned, so a calculation
    // can follow.
    setup.wireOutsideLimits = !(AtLeast(setup.wire, smallest) && AtMost(setup.wire, largest));
    return setup;
}

ShopAnswer MeasureThreeWire(const ThreeWireSetup& setup) {
    // The indices are not checked here and come from the setup.
    const Formula formula = kFormulas[setup.threadForm][setup.findMode];
    const std::string result = formula(setup.third, setup.wire, setup.pitchArgument);
    // The rounded text is read back, so the other unit is converted from the shown value and not
    // from the unrounded one.
    const double rounded = ParseLeadingNumber(result);
    const bool metric = kThreadForms[setup.threadForm].metric;
    // The converted unit is rounded to 4 places, while the formula's own unit keeps gDecPlace
    // places.
    const std::string inchValue = metric ? RoundedText(rounded * kMmToInch, 4) : result;
    const std::string mmValue = metric ? result : RoundedText(rounded * kInchToMm, 4);
    // An empty text on either side means no finite value came out.
    if (inchValue.empty() || mmValue.empty()) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer(kResultLabels[setup.findMode] + inchValue + kNewLine + " [" + mmValue + " mm]");
}

// Reads only the first entry, the switches and the form, so the wire and third boxes may be empty.
// A zero first entry is refused before the form is checked.
ShopAnswer BestWireMessage(const ThreeWireEntries& entries) {
    const double first = ParseLeadingNumber(entries.first);
    if (first == 0) return ShopAnswer::Refuse(kPitchAboveZero);
    if (!IsThreadForm(entries.threadForm)) return ShopAnswer::NoAnswer(kChooseEntryMessage);
    const double tpi = ThreadsPerInch(entries, first);
    const ThreadFormData& form = kThreadForms[entries.threadForm];
    // For ANSU at 20 TPI this gives a best wire of 0.0288675, a largest of 0.045 and a smallest of
    // 0.028 inch.
    const double best = InchSize(form, form.bestWire, tpi);
    const double largest = InchSize(form, form.largestWire, tpi);
    const double smallest = InchSize(form, form.smallestWire, tpi);
    // The millimetre values are checked as well, because a very large inch size from a tiny n can
    // overflow when multiplied by 25.4.
    if (!AllFinite({tpi, best * kInchToMm, largest * kInchToMm, smallest * kInchToMm}))
        return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer(InchAndMmLine("Best wire size is ", best) + kNewLine +
                              InchAndMmLine("Largest wire size is ", largest) + kNewLine +
                              InchAndMmLine("Smallest wire size is ", smallest));
}

ShopAnswer ThreadDepthMessage(const ThreeWireEntries& entries) {
    const double first = ParseLeadingNumber(entries.first);
    // Has the same checks as BestWireMessage, but with its own zero message.
    if (first == 0) return ShopAnswer::Refuse(kTpiOrPitchAboveZero);
    if (!IsThreadForm(entries.threadForm)) return ShopAnswer::NoAnswer(kChooseEntryMessage);
    const ThreadFormData& form = kThreadForms[entries.threadForm];
    const double tpi = ThreadsPerInch(entries, first);
    // For ANSU at 20 TPI the depth is 0.61343 / 20 = 0.0306715 inch, or 0.7790561 mm.
    const double depth = InchSize(form, form.singleDepth, tpi);
    if (!AllFinite({tpi, depth * kInchToMm})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer("Single depth of thread= " + RoundedText(depth, 5) + kNewLine + " [" +
                              RoundedText(depth * kInchToMm, 5) + " mm]");
}
