#pragma once
// Measuring a thread over three wires laid in its grooves: the measurement over the wires from the
// pitch diameter, the pitch diameter from a measurement, and the basic measurement from the major
// diameter, for seven thread forms; and the best wire and single thread depth for a pitch.
// The inch forms work with n threads per inch; the Lowenherz and British Association forms work in
// millimetres with the pitch P = (1 / n) * 25.4.

#include <string>
#include <vector>

#include "common/ShopAnswer.h"

// The thread forms in the order the window lists them.
enum ThreadForm { kAnsu = 0, kWhitworth, kSharpV, kAcme, kLowenherz, kBritishAssoc, kIsoMetric };
// What Calculate finds, in the order the window lists them.
enum WireFindMode { kFindOverWires = 0, kFindPitchDia, kFindBasicOverWires };

// The list texts of the thread forms, in list order.
std::vector<std::string> ThreadFormNames();
bool IsThreadForm(int index);
bool IsWireFindMode(int index);

// The measurement formulas: each takes the third entry (pitch diameter, measurement over wires or
// major diameter), the wire size and n (inch forms) or P (millimetre forms), and returns the value
// rounded to gDecPlace places as NumberToText writes it; the empty text when it is no finite number.
std::string MeasOverWiresAnsu(double pitchDia, double wire, double tpi);
std::string PitchDiaAnsu(double overWires, double wire, double tpi);
std::string BasicOverWiresAnsu(double majorDia, double wire, double tpi);
std::string MeasOverWiresWhit(double pitchDia, double wire, double tpi);
std::string PitchDiaWhit(double overWires, double wire, double tpi);
std::string BasicOverWiresWhit(double majorDia, double wire, double tpi);
std::string MeasOverWiresSharpV(double pitchDia, double wire, double tpi);
std::string PitchDiaSharpV(double overWires, double wire, double tpi);
std::string BasicOverWiresSharpV(double majorDia, double wire, double tpi);
std::string MeasOverWiresAcme(double pitchDia, double wire, double tpi);
std::string PitchDiaAcme(double overWires, double wire, double tpi);
std::string BasicOverWiresAcme(double majorDia, double wire, double tpi);
std::string MeasOverWiresLowenherz(double pitchDia, double wire, double pitchMm);
std::string PitchDiaLowenherz(double overWires, double wire, double pitchMm);
std::string BasicOverWiresLowenherz(double majorDia, double wire, double pitchMm);
std::string MeasOverWiresBA(double pitchDia, double wire, double pitchMm);
std::string PitchDiaBA(double overWires, double wire, double pitchMm);
std::string BasicOverWiresBA(double majorDia, double wire, double pitchMm);

// What the window holds when a button is pressed.
struct ThreeWireEntries {
    std::string first;  // threads per inch, or the pitch when pitchEntered
    std::string wire;
    std::string third;
    bool metric = false;        // the lengths are typed in millimetres
    bool pitchEntered = false;  // the first entry is a pitch
    int threadForm = -1;        // the list's selected index; -1 for none
    int findMode = -1;
};

// The entries read and put into the units the thread form's formulas take.
struct ThreeWireSetup {
    ShopAnswer refusal;  // refused when nothing can be computed
    bool wireOutsideLimits = false;
    int threadForm = -1;
    int findMode = -1;
    double pitchArgument = 0;  // n for the inch forms, P in millimetres for the others
    double wire = 0;           // in inches, or millimetres for the millimetre forms
    double third = 0;          // likewise
    bool Refused() const { return refusal.Refused(); }
};

// Reads and checks the entries for Calculate; the wire's limits are only reported, the user decides.
ThreeWireSetup SetUpThreeWire(const ThreeWireEntries& entries);

// The answer box's text (an inch line and a millimetre line), or the message that refuses it.
ShopAnswer MeasureThreeWire(const ThreeWireSetup& setup);

// The message of "Best Wire" and of "Thd Depth" as the answer's text, or the message that refuses it;
// both read only the first entry, switches and form.
ShopAnswer BestWireMessage(const ThreeWireEntries& entries);
ShopAnswer ThreadDepthMessage(const ThreeWireEntries& entries);
