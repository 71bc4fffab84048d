#include "gauging/balls/TwoBallAngles.h"

#include <cmath>

#include "common/AngleText.h"
#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"

namespace {

std::string R6(double x) {
    return RoundedText(x, 6);
}

std::string R4(double x) {
    return RoundedText(x, 4);
}

// The angle unrounded in degrees, minutes and seconds.
std::string DMS(double x) {
    return DDtoDMS(NumberToText(x));
}

}  // namespace

std::string BallToBallAngle(double Bs, double BL, double S) {
    const double rs = Bs / 2;
    const double RL = BL / 2;
    // The balls' centres lie (RL - rs) / sine apart along the axis.
    if (NearlyEqual(rs + S, RL)) return kTwoBallInvalid;
    double s = (RL - rs) / ((rs + S) - RL);
    if (!AtLeast(s, -1) || !AtMost(s, 1)) return kTwoBallInvalid;
    // A ratio that misses 1 only in its last digits is the flat seat it stands for.
    if (NearlyEqual(std::fabs(s), 1)) s = std::copysign(1.0, s);
    const double a = ArcSinDeg(s);
    return "DD= " + R6(a) + kNewLine + "DMS= " + DMS(a) + kNewLine + "Included Angle DD= " + R6(a + a) +
           kNewLine + "Included Angle DMS= " + DMS(a + a);
}

std::string FaceToBallAngle(double Bs, double BL, double Ps, double Pl) {
    const double rs = Bs / 2;
    const double RL = BL / 2;
    // The axial distance between the balls' centres.
    const double largeCentreOverSmallTop = (-RL + Pl) - (-rs);
    if (NearlyEqual(largeCentreOverSmallTop, Ps)) return kTwoBallInvalid;
    const double s = (RL - rs) / (largeCentreOverSmallTop - Ps);
    // A wall at a right angle to the axis never meets the face: no sharp corner.
    if (!AtLeast(s, -1) || !AtMost(s, 1) || NearlyEqual(std::fabs(s), 1)) return kTwoBallInvalid;
    const double a = ArcSinDeg(s);
    // The diameter at which the taper meets the face, found from the large ball and its position.
    const double half = (CosDeg(a) * RL) + TanDeg(a) * ((RL - Pl) + s * RL);
    const double SC = half + half;
    if (!AllFinite({SC})) return kTwoBallInvalid;
    return "Angle per Side DD= " + R6(a) + kNewLine + "Angle per Side DMS= " + DMS(a) + kNewLine +
           "Sharp Corner Dia.= " + R4(SC) + kNewLine + "Included Angle DD= " + R6(a + a) + kNewLine +
           "Included Angle DMS= " + DMS(a + a);
}
