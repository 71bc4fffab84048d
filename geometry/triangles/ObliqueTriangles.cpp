#include "geometry/triangles/ObliqueTriangles.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "common/AngleText.h"
#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"

const std::string kOblInvalidInput = "Error, Invalid Input";
const std::string kOblInvalidInputLower = "invalid input";
const std::string kOblTwoSolutions = "There are two solutions possible, both will be calculated.";

double Obl2SideA = 0;
double Obl2SideB = 0;
double Obl2SideC = 0;
double Obl2AngleA = 0;
double Obl2AngleB = 0;
double Obl2AngleC = 0;
std::string Obl2Text;
std::int16_t Obl2Failed = 0;

namespace {

struct Parts {
    double a, b, c, A, B, C;
};

// Rounded to n places and written with the sign column.
// The unrounded decimal degrees in degrees, minutes and seconds.
std::string DMS(double x) {
    return DDtoDMS(NumberToText(x));
}

// The third angle from two given ones; refused when they leave nothing for it. Here and below, a sum,
// square or product of the entries is computed and checked before a check or a divisor uses it: one
// that left the range of a double has no solution, whatever the check would make of it.
std::string RestOfHalfTurn(double& rest, double x, double y) {
    const double sum = x + y;
    if (!AllFinite({sum})) return kNoSolutionMessage;
    rest = 180 - sum;
    return AtLeast(sum, 180) ? kOblInvalidInput : "";
}

// An angle between two given sides, or opposite a given side, must stay below 180.
std::string BelowHalfTurn(double angle) {
    return AtLeast(angle, 180) ? kOblInvalidInput : "";
}

// Whether a sine or cosine ratio lies from -1 to 1 inclusive; a hair beyond an end counts as that end
// and is moved onto it. A ratio that is no number (a side of 0 divided by 0) or that overflowed lies
// outside.
bool ClampedToRatioRange(double& ratio) {
    if (!(std::fabs(ratio) <= 1) && !NearlyEqual(std::fabs(ratio), 1)) return false;
    ratio = std::clamp(ratio, -1.0, 1.0);
    return true;
}

// A cosine strictly between -1 and 1.
bool OpenCosine(double cosine) {
    return -1 < cosine && cosine < 1;
}

// One side and two angles: the third angle is the rest of 180, the sides follow by the law of sines,
// side a first when it was not given and then the others from a.
std::string SolveAngleAngleSide(Parts& t, double Parts::*side, double Parts::*rest, double Parts::*first,
                                double Parts::*second) {
    if (std::string refusal = RestOfHalfTurn(t.*rest, t.*first, t.*second); !refusal.empty()) return refusal;
    if (side == &Parts::a) {
        t.b = t.a * SinDeg(t.B) / SinDeg(t.A);
        t.c = t.a * SinDeg(t.C) / SinDeg(t.A);
    } else if (side == &Parts::b) {
        t.a = SinDeg(t.A) * t.b / SinDeg(t.B);
        t.c = t.a * SinDeg(t.C) / SinDeg(t.A);
    } else {
        t.a = SinDeg(t.A) * t.c / SinDeg(t.C);
        t.b = t.a * SinDeg(t.B) / SinDeg(t.A);
    }
    return "";
}

// Two sides x and y with the angle between them, by the law of cosines: the third side, and the cosine
// of the angle opposite x. Nullopt when a square or product of the sides leaves the range of a double.
struct ThirdSide {
    double side;
    double cosOppositeX;
};
std::optional<ThirdSide> ThirdSideFromTwo(double x, double y, double included) {
    const double xx = Square(x), yy = Square(y), twoXY = 2 * x * y;
    if (!AllFinite({xx, yy, twoXY})) return std::nullopt;
    const double z = std::sqrt(xx + yy - twoXY * CosDeg(included));
    const double zz = Square(z), twoZY = 2 * z * y;
    if (!AllFinite({zz, twoZY})) return std::nullopt;
    return ThirdSide{z, (zz + yy - xx) / twoZY};
}

// Case 2: sides a, b and the angle C between them.
std::string SolveSidesABAngleC(Parts& t) {
    if (std::string refusal = BelowHalfTurn(t.C); !refusal.empty()) return refusal;
    const std::optional<ThirdSide> third = ThirdSideFromTwo(t.a, t.b, t.C);
    if (!third) return kNoSolutionMessage;
    t.c = third->side;
    if (!OpenCosine(third->cosOppositeX)) return kInvalidInputTitledMessage;
    t.A = ArcCosDeg(third->cosOppositeX);
    t.B = 180 - (t.A + t.C);
    return "";
}

// Case 8: sides a, c and the angle B between them.
std::string SolveSidesACAngleB(Parts& t) {
    if (std::string refusal = BelowHalfTurn(t.B); !refusal.empty()) return refusal;
    const std::optional<ThirdSide> third = ThirdSideFromTwo(t.a, t.c, t.B);
    if (!third) return kNoSolutionMessage;
    t.b = third->side;
    if (!OpenCosine(third->cosOppositeX)) return kOblInvalidInput;
    t.A = ArcCosDeg(third->cosOppositeX);
    t.C = 180 - (t.A + t.B);
    return "";
}

// Case 12: sides b, c and the angle A between them; a cosine of exactly -1 or 1 passes.
std::string SolveSidesBCAngleA(Parts& t) {
    if (std::string refusal = BelowHalfTurn(t.A); !refusal.empty()) return refusal;
    const std::optional<ThirdSide> third = ThirdSideFromTwo(t.b, t.c, t.A);
    if (!third) return kNoSolutionMessage;
    t.a = third->side;
    double cosB = third->cosOppositeX;
    if (!ClampedToRatioRange(cosB)) return kInvalidInputTitledMessage;
    t.B = ArcCosDeg(cosB);
    t.C = 180 - (t.A + t.B);
    return "";
}

// Three sides on one line: one of them equals the sum of the other two. Typed as 0.3, 0.1 and 0.2 they
// differ from that sum in the last digit, and cos A lands a hair inside -1 instead of on it.
bool SidesLieFlat(const Parts& t) {
    return NearlyEqual(t.a, t.b + t.c) || NearlyEqual(t.b, t.a + t.c) || NearlyEqual(t.c, t.a + t.b);
}

// Case 4: three sides. Only cos A is tested: inside its bounds the sides form a triangle. Rounding may
// still push cos B or cos C of a nearly flat triangle a hair beyond -1 or 1.
std::string SolveThreeSides(Parts& t) {
    const double aa = Square(t.a), bb = Square(t.b), cc = Square(t.c);
    const double twoBC = 2 * t.b * t.c, twoAC = 2 * t.a * t.c, twoAB = 2 * t.a * t.b;
    if (!AllFinite({aa, bb, cc, twoBC, twoAC, twoAB})) return kNoSolutionMessage;
    const double cosA = (bb + cc - aa) / twoBC;
    double cosB = (aa + cc - bb) / twoAC;
    double cosC = (aa + bb - cc) / twoAB;
    if (!OpenCosine(cosA) || SidesLieFlat(t)) return kOblInvalidInput;
    if (!ClampedToRatioRange(cosB) || !ClampedToRatioRange(cosC)) return kNoSolutionMessage;
    t.A = RoundHalfEven(ArcCosDeg(cosA), 6);
    t.B = RoundHalfEven(ArcCosDeg(cosB), 6);
    t.C = RoundHalfEven(ArcCosDeg(cosC), 6);
    return "";
}

// The checks of two sides with the angle opposite one of them: the angle below 180 and the sine
// ratio of the angle opposite the other side from -1 to 1.
std::string SideSideAngleChecks(double angle, double& ratio, const std::string& ratioRefusal) {
    if (std::string refusal = BelowHalfTurn(angle); !refusal.empty()) return refusal;
    return ClampedToRatioRange(ratio) ? "" : ratioRefusal;
}

// Case 3: sides a, b and angle A.
std::string SolveSidesABAngleA(Parts& t, bool& second) {
    double r = t.b * SinDeg(t.A) / t.a;
    if (std::string refusal = SideSideAngleChecks(t.A, r, kOblInvalidInput); !refusal.empty()) return refusal;
    second = ObliqueSecondSolution(t.a, t.b, t.A, "baA");
    t.B = ArcSinDeg(r);
    t.C = 180 - (t.A + t.B);
    t.c = t.a * SinDeg(t.C) / SinDeg(t.A);
    return "";
}

// Case 5: sides a, c and angle A.
std::string SolveSidesACAngleA(Parts& t, bool& second) {
    double r = t.c * SinDeg(t.A) / t.a;
    if (std::string refusal = SideSideAngleChecks(t.A, r, kOblInvalidInput); !refusal.empty()) return refusal;
    second = ObliqueSecondSolution(t.a, t.c, t.A, "caA");
    t.C = ArcSinDeg(r);
    t.B = 180 - (t.A + t.C);
    t.b = t.a * SinDeg(t.B) / SinDeg(t.A);
    return "";
}

// Case 7: sides a, b and angle B.
std::string SolveSidesABAngleB(Parts& t, bool& second) {
    double r = t.a * SinDeg(t.B) / t.b;
    if (std::string refusal = SideSideAngleChecks(t.B, r, kInvalidInputBareMessage); !refusal.empty())
        return refusal;
    second = ObliqueSecondSolution(t.b, t.a, t.B, "abB");
    t.A = ArcSinDeg(r);
    t.C = 180 - (t.A + t.B);
    t.c = t.b * SinDeg(t.C) * (1 / SinDeg(t.B));
    return "";
}

// Case 11: sides a, c and angle C.
std::string SolveSidesACAngleC(Parts& t, bool& second) {
    double r = t.a * SinDeg(t.C) / t.c;
    if (std::string refusal = SideSideAngleChecks(t.C, r, kOblInvalidInput); !refusal.empty()) return refusal;
    second = ObliqueSecondSolution(t.c, t.a, t.C, "acC");
    t.A = ArcSinDeg(r);
    t.B = 180 - (t.A + t.C);
    t.b = t.a * SinDeg(t.B) / SinDeg(t.A);
    return "";
}

// Case 13: sides b, c and angle B.
std::string SolveSidesBCAngleB(Parts& t, bool& second) {
    double r = t.c * SinDeg(t.B) / t.b;
    if (std::string refusal = SideSideAngleChecks(t.B, r, kInvalidInputBareMessage); !refusal.empty())
        return refusal;
    second = ObliqueSecondSolution(t.b, t.c, t.B, "cbB");
    t.C = ArcSinDeg(r);
    t.A = 180 - (t.B + t.C);
    t.a = SinDeg(t.A) * t.b / SinDeg(t.B);
    return "";
}

// Case 16: sides b, c and angle C.
std::string SolveSidesBCAngleC(Parts& t, bool& second) {
    double r = t.b * SinDeg(t.C) / t.c;
    if (std::string refusal = SideSideAngleChecks(t.C, r, kInvalidInputBareMessage); !refusal.empty())
        return refusal;
    second = ObliqueSecondSolution(t.c, t.b, t.C, "bcC");
    t.B = ArcSinDeg(r);
    t.A = 180 - (t.B + t.C);
    t.a = SinDeg(t.A) * t.b / SinDeg(t.B);
    return "";
}

using CaseSolver = std::string (*)(Parts&, bool& secondTriangle);

struct ObliqueCase {
    double Parts::*given[3];
    CaseSolver solve;
};

template <double Parts::*Side, double Parts::*Rest, double Parts::*First, double Parts::*Second>
std::string AngleAngleSide(Parts& t, bool&) {
    return SolveAngleAngleSide(t, Side, Rest, First, Second);
}

template <std::string (*Solve)(Parts&)>
std::string WithoutSecondTriangle(Parts& t, bool&) {
    return Solve(t);
}

// The nineteen cases in the order they are tried.
const ObliqueCase kCases[] = {
    {{&Parts::a, &Parts::A, &Parts::B}, AngleAngleSide<&Parts::a, &Parts::C, &Parts::A, &Parts::B>},
    {{&Parts::a, &Parts::b, &Parts::C}, WithoutSecondTriangle<SolveSidesABAngleC>},
    {{&Parts::a, &Parts::b, &Parts::A}, SolveSidesABAngleA},
    {{&Parts::a, &Parts::b, &Parts::c}, WithoutSecondTriangle<SolveThreeSides>},
    {{&Parts::a, &Parts::c, &Parts::A}, SolveSidesACAngleA},
    {{&Parts::b, &Parts::B, &Parts::C}, AngleAngleSide<&Parts::b, &Parts::A, &Parts::B, &Parts::C>},
    {{&Parts::a, &Parts::b, &Parts::B}, SolveSidesABAngleB},
    {{&Parts::a, &Parts::c, &Parts::B}, WithoutSecondTriangle<SolveSidesACAngleB>},
    {{&Parts::a, &Parts::B, &Parts::C}, AngleAngleSide<&Parts::a, &Parts::A, &Parts::B, &Parts::C>},
    {{&Parts::a, &Parts::A, &Parts::C}, AngleAngleSide<&Parts::a, &Parts::B, &Parts::A, &Parts::C>},
    {{&Parts::a, &Parts::c, &Parts::C}, SolveSidesACAngleC},
    {{&Parts::b, &Parts::c, &Parts::A}, WithoutSecondTriangle<SolveSidesBCAngleA>},
    {{&Parts::b, &Parts::c, &Parts::B}, SolveSidesBCAngleB},
    {{&Parts::b, &Parts::A, &Parts::B}, AngleAngleSide<&Parts::b, &Parts::C, &Parts::A, &Parts::B>},
    {{&Parts::b, &Parts::A, &Parts::C}, AngleAngleSide<&Parts::b, &Parts::B, &Parts::A, &Parts::C>},
    {{&Parts::b, &Parts::c, &Parts::C}, SolveSidesBCAngleC},
    {{&Parts::c, &Parts::A, &Parts::B}, AngleAngleSide<&Parts::c, &Parts::C, &Parts::A, &Parts::B>},
    {{&Parts::c, &Parts::A, &Parts::C}, AngleAngleSide<&Parts::c, &Parts::B, &Parts::A, &Parts::C>},
    {{&Parts::c, &Parts::B, &Parts::C}, AngleAngleSide<&Parts::c, &Parts::A, &Parts::B, &Parts::C>},
};

const ObliqueCase* CaseOfGivenParts(const Parts& t) {
    for (const ObliqueCase& candidate : kCases)
        if (t.*candidate.given[0] != 0 && t.*candidate.given[1] != 0 && t.*candidate.given[2] != 0)
            return &candidate;
    return nullptr;
}

// Heron's radicand (s - a) * s * (s - b) * (s - c), in that order.
double HeronRadicand(double a, double b, double c, double s) {
    return (s - a) * s * (s - b) * (s - c);
}

// (a b c + a b c) / (4 sqrt(Q)): twice the circumscribed radius, 2R = abc / 2K.
double CircumscribedDiameter(double a, double b, double c, double radicand) {
    return (a * b * c + a * b * c) / (4 * std::sqrt(radicand));
}

// 2r = 4K / P.
double InscribedDiameter(double radicand, double perimeter) {
    return (2 * std::sqrt(radicand) + 2 * std::sqrt(radicand)) / perimeter;
}

// The acceptance of a solved triangle: the first refusal, or the empty text with the area set.
std::string AcceptedTriangle(const Parts& t, double& area) {
    const double perimeter = t.a + t.b + t.c;
    if (!AllFinite({perimeter})) return kNoSolutionMessage;
    const double s = 0.5 * perimeter;
    if (s == 0) return kOblInvalidInput;
    const double heronProduct = (s - t.a) * (s - t.b) * (s - t.c);
    if (!AllFinite({heronProduct})) return kNoSolutionMessage;
    if (heronProduct / s <= 0) return kOblInvalidInputLower;
    const double radicand = HeronRadicand(t.a, t.b, t.c, s);
    // A radicand that overflowed would make the circumscribed diameter 0 and refuse the sides as no triangle.
    if (!AllFinite({radicand})) return kNoSolutionMessage;
    const double circumscribed = CircumscribedDiameter(t.a, t.b, t.c, radicand);
    if (circumscribed <= 0) return kOblInvalidInput;
    area = std::sqrt(radicand);
    const double inscribed = InscribedDiameter(radicand, perimeter);
    if (!AllFinite({t.a, t.b, t.c, t.A, t.B, t.C, perimeter, area, circumscribed, inscribed}))
        return kNoSolutionMessage;
    return "";
}

double* SecondSide(char letter) {
    return letter == 'a' ? &Obl2SideA : letter == 'b' ? &Obl2SideB : &Obl2SideC;
}

double* SecondAngle(char letter) {
    return letter == 'a' ? &Obl2AngleA : letter == 'b' ? &Obl2AngleB : &Obl2AngleC;
}

// Each given value under its own letter, the angle opposite s under the letter of s, the rest under
// the letter that is left.
void StoreSecondTriangle(const std::string& code, double o, double s, double G, double X2, double t,
                         double T) {
    const char sLetter = code[0];
    const char oLetter = code[1];
    const char restLetter = static_cast<char>('a' + 'b' + 'c' - sLetter - oLetter);
    *SecondSide(oLetter) = o;
    *SecondAngle(oLetter) = G;
    *SecondSide(sLetter) = s;
    *SecondAngle(sLetter) = X2;
    *SecondSide(restLetter) = t;
    *SecondAngle(restLetter) = T;
}

// The second triangle's acceptance: 0 when its sides form a triangle and every value it shows is a number,
// else the fault that refuses the whole calculation.
std::int16_t SecondTriangleFault(double& area) {
    const double a2 = Obl2SideA, b2 = Obl2SideB, c2 = Obl2SideC;
    const double perimeter = a2 + b2 + c2;
    if (!AllFinite({perimeter})) return kSecondTriangleOverflowed;
    const double s2 = 0.5 * perimeter;
    if ((s2 - a2) * (s2 - b2) * (s2 - c2) / s2 <= 0) return kSecondIsNoTriangle;
    const double radicand = HeronRadicand(a2, b2, c2, s2);
    if (!AllFinite({radicand})) return kSecondTriangleOverflowed;
    const double circumscribed = CircumscribedDiameter(a2, b2, c2, radicand);
    if (circumscribed <= 0) return kSecondIsNoTriangle;
    area = std::sqrt(radicand);
    if (!AllFinite({Obl2AngleA, Obl2AngleB, Obl2AngleC, area, circumscribed,
                    InscribedDiameter(radicand, perimeter)}))
        return kSecondTriangleOverflowed;
    return 0;
}

std::string SecondSolutionBlock(double area) {
    return "***Second Solution***" + kNewLine +                      //
           "Side a= " + RoundedText(Obl2SideA, 4) + kNewLine +       //
           "Side b= " + RoundedText(Obl2SideB, 4) + kNewLine +       //
           "Side c= " + RoundedText(Obl2SideC, 4) + kNewLine +       //
           "Angle A DD= " + RoundedText(Obl2AngleA, 4) + kNewLine +  //
           "Angle A DMS= " + DMS(Obl2AngleA) + kNewLine +            //
           "Angle B DD= " + RoundedText(Obl2AngleB, 4) + kNewLine +  //
           "Angle B DMS= " + DMS(Obl2AngleB) + kNewLine +            //
           "Angle C= " + RoundedText(Obl2AngleC, 4) + kNewLine +     //
           "Angle C DMS= " + DMS(Obl2AngleC) + kNewLine +            //
           "Area= " + RoundedText(area, gDecPlace) + kNewLine +      //
           TriangleCircles(Obl2SideA, Obl2SideB, Obl2SideC, 4);
}

}  // namespace

std::int16_t CountPositiveSix(const std::string& t1, const std::string& t2, const std::string& t3,
                              const std::string& t4, const std::string& t5, const std::string& t6) {
    std::int16_t count = 0;
    for (const std::string* text : {&t1, &t2, &t3, &t4, &t5, &t6})
        if (ParseLeadingNumber(*text) > 0) ++count;
    return count;
}

std::int16_t CountNonEmptySix(const std::string& t1, const std::string& t2, const std::string& t3,
                              const std::string& t4, const std::string& t5, const std::string& t6) {
    std::int16_t count = 0;
    for (const std::string* text : {&t1, &t2, &t3, &t4, &t5, &t6})
        if (!text->empty()) ++count;
    return count;
}

ObliqueOutcome SolveOblique(double& a, double& b, double& c, double& A, double& B, double& C) {
    Parts t{a, b, c, A, B, C};
    ObliqueOutcome outcome;
    // No case applies only when an angle converted to 0; the acceptance then refuses the values.
    if (const ObliqueCase* chosen = CaseOfGivenParts(t))
        outcome.refusal = chosen->solve(t, outcome.twoSolutions);
    a = t.a;
    b = t.b;
    c = t.c;
    A = t.A;
    B = t.B;
    C = t.C;
    if (!outcome.refusal.empty()) return outcome;
    if (Obl2Failed != 0) {
        outcome.refusal = Obl2Failed == kSecondTriangleOverflowed ? kNoSolutionMessage : kOblInvalidInput;
        return outcome;
    }
    outcome.refusal = AcceptedTriangle(t, outcome.area);
    return outcome;
}

bool ObliqueSecondSolution(const double& o, const double& s, const double& G, const std::string& code) {
    const double h = SinDeg(G) * s;
    if (AtMost(o, h) || AtLeast(o, s)) return false;
    const double B1 = ArcSinDeg(h / o);
    const double X2 = 180 - B1;
    const double T = 180 - (X2 + G);
    const double t = CosDeg(G) * s - CosDeg(B1) * o;
    StoreSecondTriangle(code, o, s, G, X2, t, T);
    double area = 0;
    Obl2Failed = SecondTriangleFault(area);
    if (Obl2Failed != 0) return false;
    Obl2Text = SecondSolutionBlock(area);
    return true;
}

std::string TriangleCircles(const double& a, const double& b, const double& c, const std::int16_t& places) {
    const double perimeter = a + b + c;
    const double s = 0.5 * perimeter;
    const double radicand = HeronRadicand(a, b, c, s);
    if (radicand <= 0) return "";
    const double circumscribed = CircumscribedDiameter(a, b, c, radicand);
    if (circumscribed <= 0) return "";
    const std::string diameter = CharFromCode(216);
    return "Perimeter= " + RoundedText(perimeter, places) + kNewLine +  //
           "Inscribed Circle" + diameter + "= " +
           RoundedText(InscribedDiameter(radicand, perimeter), places) +  //
           kNewLine + "Circumscribed Circle" + diameter + "= " + RoundedText(circumscribed, places);
}
