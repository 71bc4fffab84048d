#include "gauging/balls/BallDrop.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "common/Settings.h"

namespace {

const std::string kInvalidDrop = "Error, invalid drop value.";
const std::string kInvalidOrOversize = "Error, Invalid input or oversize.";
const std::string kAngleLengthOversize = "Angle length is oversize.";
const std::string kInvalidBall = "Error, Invalid ball diameter.";
const std::string kBallNearMinimum = "Ball diameter is less than 10% over absolute minimum.";
const std::string kChamferOversize = "Drop value too great, chamfer is oversize.";
const std::string kNoThruHole = "No thru hole entered.";

// A value rounded to the user's places.
std::string Rg(double x) {
    return RoundedText(x, gDecPlace);
}

std::string R4(double x) {
    return RoundedText(x, 4);
}

// The countersink with sharp-corner diameter D, seen in its cross-section, and ball r in it.
struct Countersink {
    double apex;   // depth of the cone's apex below the face
    double BD;     // ball drop: the ball's top above the face
    double slant;  // cone wall from the face to the apex
    double best;   // the ball whose top lies in the face (the circle inscribed in the cross-section)
    double XTan;   // diameter of the circle where the ball touches the cone
    double YTan;   // height of that circle relative to the face
    double TIP;    // height where the ball crosses the thru-hole diameter; 0 without a thru hole
};

Countersink CountersinkGeometry(double A, double r, double D, double T) {
    Countersink c{};
    c.apex = (D / TanDeg(A)) / 2;
    c.BD = ((r / SinDeg(A)) - c.apex) + r;
    c.slant = (D / 2) / SinDeg(A);
    c.best = ((c.apex + c.apex) * D) / ((c.slant + c.slant) + D);
    c.XTan = (r + r) * CosDeg(A);
    c.YTan = -((r - c.BD) + SinDeg(A) * r);
    if (T > 0) c.TIP = (r - std::sqrt(r * r * 4 - T * T) / 2) + (c.BD - (r + r));
    return c;
}

// The best ball divides by the cross-section's perimeter, which is zero for a seat of no size.
bool Solvable(const Countersink& c, double D) {
    if (NearlyEqual(c.slant + c.slant, -D)) return false;
    return AllFinite({c.apex, c.BD, c.slant, c.best, c.XTan, c.YTan, c.TIP});
}

std::string TipText(const Countersink& c, double T) {
    return T > 0 ? Rg(c.TIP) : kNoThruHole;
}

// The ball's tangency and thru-hole lines that close every countersink answer.
std::string BallLines(const Countersink& c, double T) {
    return "Best Ball= " + Rg(c.best) + kNewLine + "X Tan= " + Rg(c.XTan) + kNewLine +
           "Y Tan= " + Rg(c.YTan) + kNewLine + "TIP= " + TipText(c, T);
}

// The sharp-corner diameter of a countersink in which ball r stands with its top at drop X.
double SharpCornerFromDrop(double A, double r, double X) {
    const double half = (CosDeg(A) * r) + TanDeg(A) * ((SinDeg(A) * r) + (r - X));
    return half + half;
}

}  // namespace

BallAnswer BallDropCalc(double A, double B, double D, double T, double H, int find) {
    // The cone's depth and wall divide by the sine and tangent; finding the sharp corner multiplies
    // by the tangent, which has no value at a right angle.
    if (SineVanishes(A)) return NoSolution();
    if (find == kFindSharpCorner && CosineVanishes(A)) return NoSolution();

    const double r = B / 2;
    const double SC = find == kFindSharpCorner ? SharpCornerFromDrop(A, r, D) : D;
    Countersink c = CountersinkGeometry(A, r, SC, T);
    if (!Solvable(c, SC)) return NoSolution();

    if (find == kFindSharpCorner) return {{}, "SC Dia.= " + Rg(SC) + kNewLine + BallLines(c, T)};
    if (find == kFindBallDrop) return {{}, "Ball Drop= " + Rg(c.BD) + kNewLine + BallLines(c, T)};

    // The hole's cone starts below the face: measure the ball from the face, not from the cone's corner.
    if (!AtLeast(c.BD, H)) return {{kInvalidDrop}, ""};
    const double off = Negate(H) + c.BD;
    c.YTan = Negate(off) + c.YTan;
    c.TIP = Negate(off) + c.TIP;
    if (!AllFinite({off, c.YTan, c.TIP})) return NoSolution();
    return {{}, "Hole Depth= " + Rg(Negate(off)) + kNewLine + BallLines(c, T)};
}

BallAnswer BallAngleLength(double A, double B, double H, double T, double L) {
    if (SineVanishes(A) || CosineVanishes(A)) return NoSolution();

    const double r = B / 2;
    const double SC = SharpCornerFromDrop(A, r, H);
    const double length = ((SC - T) / 2) / TanDeg(A);
    const double maxSC = (TanDeg(A) * L) * 2 + T;
    if (!AllFinite({SC, length, maxSC})) return NoSolution();
    if (!AtLeast(maxSC, SC)) {
        return {{kInvalidOrOversize + kNewLine + "Length= " + R4(length) + kNewLine +
                 "Max S/C Dia.= " + R4(maxSC) + kNewLine + "S/C Dia. is= " + R4(SC)},
                ""};
    }

    const Countersink c = CountersinkGeometry(A, r, SC, T);
    if (!Solvable(c, SC)) return NoSolution();
    if (!AtMost(length, L)) {
        return {
            {kAngleLengthOversize},
            "ERROR!" + kNewLine + "Oversize or incorrect value." + kNewLine + "Angle Length= " + Rg(length)};
    }
    return {{},
            "Angle Length= " + Rg(length) + kNewLine + "S/C Dia.= " + Rg(SC) + kNewLine + BallLines(c, T)};
}

BallAnswer BallChamferDia(double A, double drop, double maxSC, double B) {
    if (CosineVanishes(A)) return NoSolution();
    // The smallest ball that still rests on the edge of the largest chamfer rather than on its taper.
    const double absMin = maxSC / CosDeg(A);
    if (!AtMost(absMin + 0.001, B)) return {{kInvalidBall}, ""};

    // The ball's cross-section in the plane of the face, and how far its bottom lies below the circle
    // of the largest chamfer on the ball.
    const double belowCentre = B / 2 - (B - drop);
    const double chamfer = std::sqrt(B * B - (belowCentre * belowCentre) * 4);
    const double sag = B / 2 - std::sqrt((B / 2) * (B / 2) - (maxSC / 2) * (maxSC / 2));
    if (!AllFinite({absMin, chamfer, sag})) return NoSolution();

    BallAnswer answer;
    if (!AtMost(PercentOf(absMin, 10) + absMin, B)) answer.messages.push_back(kBallNearMinimum);
    if (!AtLeast(sag, B - drop)) {
        answer.messages.push_back(kChamferOversize);
        answer.text = "ERROR!" + kNewLine + "Oversize or incorrect value, check data or part." + kNewLine +
                      "S\\C Chamfer Dia.= " + Rg(chamfer);
        return answer;
    }
    answer.text = "S\\C Chamfer Dia.= " + Rg(chamfer);
    return answer;
}

BallAnswer MinBallForChamfer(double A, double maxSC) {
    if (CosineVanishes(A)) return NoSolution();
    const double absMin = maxSC / CosDeg(A);
    const double recommended = PercentOf(absMin, 10) + absMin;
    if (!AllFinite({absMin, recommended})) return NoSolution();
    // The two lines are joined by a line feed alone.
    return {{},
            "Absolute Min.Ball Dia.= " + Rg(absMin + 0.001) + "\n" +
                "Min. recommended ball dia.= " + Rg(recommended)};
}

BallAnswer MinMaxBallSize(double A, double T, double SC) {
    if (CosineVanishes(A)) return NoSolution();
    const double smallest = T / CosDeg(A);
    const double largest = SC / CosDeg(A);
    if (!AllFinite({smallest, largest})) return NoSolution();
    return {{}, "Min.Ball Size= " + Rg(smallest) + kNewLine + "Max.Ball Size= " + Rg(largest)};
}
