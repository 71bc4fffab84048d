/*
 * Solves a right triangle from two given values and leaves it in five shared globals, which
 * callers read after the call. There is one function for each pair of given parts. Each parses its
 * two texts and takes the missing angle as 90 minus the other angle as already stored. It finds
 * the missing sides from sine, cosine, tangent or the Pythagorean relation.
 */
#include "geometry/triangles/RightTriangles.h"

#include <cmath>

#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "common/Settings.h"

double RtSideA = 0;
double RtSideB = 0;
double RtSideC = 0;
double RtAngleB = 0;
double RtAngleC = 0;

namespace {

// Sides are rounded to the user's decimal places, angles to 6 places.
double RoundSide(double x) {
    return RoundHalfEven(x, gDecPlace);
}
double RoundAngle(double x) {
    return RoundHalfEven(x, 6);
}

// Radians to degrees with the handbook constant, not 180 / Pi.
constexpr double kDegreesPerRadian = 57.2957795130823;

}  // namespace

void RightTriSidesAB(const std::string& a, const std::string& b) {
    RtSideA = ParseLeadingNumber(a);
    RtSideB = ParseLeadingNumber(b);
    // sin B = b / a, since b lies opposite B and a is the hypotenuse; C then comes from the
    // rounded B. For a = 5, b = 3: B = 36.869898, C = 53.130102, c = 4.
    RtAngleB = RoundAngle(ArcSinDeg(RtSideB / RtSideA));
    RtAngleC = RoundAngle(90 - RtAngleB);
    // The third side is taken from the typed texts through SquareOfText, not from the stored
    // values.
    RtSideC = RoundSide(std::sqrt(SquareOfText(a) - SquareOfText(b)));
}

void RightTriSidesBC(const std::string& c, const std::string& b) {
    RtSideB = ParseLeadingNumber(b);
    RtSideC = ParseLeadingNumber(c);
    // tan C = c / b, since b is the leg next to C, and atan gives radians. For b = 3, c = 4:
    // 0.9272952 rad, so C = 53.130102, B = 36.869898 and a = 5.
    RtAngleC = RoundAngle(std::atan(RtSideC / RtSideB) * kDegreesPerRadian);
    RtAngleB = RoundAngle(90 - RtAngleC);
    RtSideA = RoundSide(std::sqrt(SquareOfText(b) + SquareOfText(c)));
}

void RightTriSidesAC(const std::string& a, const std::string& c) {
    RtSideA = ParseLeadingNumber(a);
    RtSideC = ParseLeadingNumber(c);
    RtAngleC = RoundAngle(ArcSinDeg(RtSideC / RtSideA));
    RtAngleB = RoundAngle(90 - RtAngleC);
    RtSideB = RoundSide(std::sqrt(SquareOfText(a) - SquareOfText(c)));
}

void RightTriAngleBSideA(const std::string& angleB, const std::string& a) {
    RtSideA = ParseLeadingNumber(a);
    RtAngleB = ParseLeadingNumber(angleB);
    RtAngleC = RoundAngle(90 - RtAngleB);
    // B lies between a and c, so c = a cos B and b = a sin B.
    RtSideC = RoundSide(CosDeg(RtAngleB) * RtSideA);
    RtSideB = RoundSide(SinDeg(RtAngleB) * RtSideA);
}

void RightTriAngleBSideB(const std::string& angleB, const std::string& b) {
    RtSideB = ParseLeadingNumber(b);
    RtAngleB = ParseLeadingNumber(angleB);
    // a = b / sin B and c = b / tan B, since b lies opposite B.
    RtSideA = RoundSide(RtSideB / SinDeg(RtAngleB));
    RtSideC = RoundSide(RtSideB / TanDeg(RtAngleB));
    RtAngleC = RoundAngle(90 - RtAngleB);
}

void RightTriAngleBSideC(const std::string& angleB, const std::string& c) {
    RtSideC = ParseLeadingNumber(c);
    RtAngleB = ParseLeadingNumber(angleB);
    RtSideA = RoundSide(RtSideC / CosDeg(RtAngleB));
    RtSideB = RoundSide(TanDeg(RtAngleB) * RtSideC);
    RtAngleC = RoundAngle(90 - RtAngleB);
}

void RightTriAngleCSideA(const std::string& angleC, const std::string& a) {
    RtSideA = ParseLeadingNumber(a);
    RtAngleC = ParseLeadingNumber(angleC);
    RtAngleB = RoundAngle(90 - RtAngleC);
    RtSideB = RoundSide(CosDeg(RtAngleC) * RtSideA);
    RtSideC = RoundSide(SinDeg(RtAngleC) * RtSideA);
}

void RightTriAngleCSideB(const std::string& angleC, const std::string& b) {
    RtSideB = ParseLeadingNumber(b);
    RtAngleC = ParseLeadingNumber(angleC);
    RtAngleB = RoundAngle(90 - RtAngleC);
    RtSideA = RoundSide(RtSideB / CosDeg(RtAngleC));
    RtSideC = RoundSide(TanDeg(RtAngleC) * RtSideB);
}

// Both remaining sides come from the rounded angle B.
void RightTriAngleCSideC(const std::string& angleC, const std::string& c) {
    RtSideC = ParseLeadingNumber(c);
    RtAngleC = ParseLeadingNumber(angleC);
    RtAngleB = RoundAngle(90 - RtAngleC);
    RtSideA = RoundSide(RtSideC / CosDeg(RtAngleB));
    RtSideB = RoundSide(TanDeg(RtAngleB) * RtSideC);
}
