#include "gauging/balls/TwoBallAngles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/AngleText.h"
#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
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

// The tops lie the difference of the diameters apart: both balls touch a wall square to the axis, a
// sine of exactly 1. This is judged on the lengths, not on the ratio: near 1 the arc sine turns the
// last bits of a ratio into an angle that six places show (4E-16 short of 1 gives 89.999998), so no
// tolerance on the ratio tells rounding from a real difference. The lengths agree up to the rounding
// of the typed decimals and of one subtraction, a few units in the last place of the largest.
bool TopsTheDiametersApart(double Bs, double BL, double S) {
    constexpr double kLastPlaces = 4 * std::numeric_limits<double>::epsilon();
    const double largest = std::max({std::fabs(Bs), std::fabs(BL), std::fabs(S)});
    return std::fabs(S - (BL - Bs)) <= kLastPlaces * largest;
}

}  // namespace

std::optional<std::string> BallToBallAngle(double Bs, double BL, double S) {
    const double rs = Bs / 2;
    const double RL = BL / 2;
    // The balls' centres lie (RL - rs) / sine apart along the axis; a distance beyond the double range
    // would give a sine of 0.
    const double smallCentreToLargeTop = rs + S;
    const double centresApart = smallCentreToLargeTop - RL;
    if (!AllFinite({smallCentreToLargeTop, centresApart})) return std::nullopt;
    if (NearlyEqual(smallCentreToLargeTop, RL)) return kInvalidInputBareMessage;
    const double s = TopsTheDiametersApart(Bs, BL, S) ? 1 : (RL - rs) / centresApart;
    if (!AtLeast(s, -1) || !AtMost(s, 1)) return kInvalidInputBareMessage;
    // A ratio a hair beyond -1 or 1 that the check lets through is taken by the arc sine as that end.
    const double a = ArcSinDeg(s);
    return "DD= " + R6(a) + kNewLine + "DMS= " + DMS(a) + kNewLine + "Included Angle DD= " + R6(a + a) +
           kNewLine + "Included Angle DMS= " + DMS(a + a);
}

std::optional<std::string> FaceToBallAngle(double Bs, double BL, double Ps, double Pl) {
    const double rs = Bs / 2;
    const double RL = BL / 2;
    // The axial distance between the balls' centres; beyond the double range it would give a sine of 0.
    const double largeCentreOverSmallTop = (-RL + Pl) - (-rs);
    const double centresApart = largeCentreOverSmallTop - Ps;
    if (!AllFinite({largeCentreOverSmallTop, centresApart})) return std::nullopt;
    if (NearlyEqual(largeCentreOverSmallTop, Ps)) return kInvalidInputBareMessage;
    const double s = (RL - rs) / centresApart;
    // A wall at a right angle to the axis never meets the face: no sharp corner.
    if (!AtLeast(s, -1) || !AtMost(s, 1) || NearlyEqual(std::fabs(s), 1)) return kInvalidInputBareMessage;
    const double a = ArcSinDeg(s);
    // The diameter at which the taper meets the face, found from the large ball and its position.
    const double half = (CosDeg(a) * RL) + TanDeg(a) * ((RL - Pl) + s * RL);
    const double SC = half + half;
    if (!AllFinite({SC})) return std::nullopt;
    return "Angle per Side DD= " + R6(a) + kNewLine + "Angle per Side DMS= " + DMS(a) + kNewLine +
           "Sharp Corner Dia.= " + R4(SC) + kNewLine + "Included Angle DD= " + R6(a + a) + kNewLine +
           "Included Angle DMS= " + DMS(a + a);
}
