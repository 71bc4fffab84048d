// The solids: volumes and surface areas by the handbook's formulas, with its rounded factors typed as
// they stand (0.262 for the barrel beside 0.2618 for the frustum of a cone).

#include "areavolume/ShapeBlocks.h"

namespace {

const std::string kHeightOverDiameter = "Error, Height greater than 2x the radius.";
const std::string kConeNeedsRadius = "Error, Radius data must be entered.";
const std::string kInsufficientData = "Error, Insufficient data entered.";
const std::string kSegmentPairs = "Error, Please fill only Radius and Height, or only Height and Chord.";
const std::string kZoneFields = "Error, Please only fill data fields #1 & #2 & #3 OR #3 & #4.";
const std::string kZoneWrongFields = "Error, wrong data fields filled.";

// The chord of a sphere of radius r cut at the height h: 4 * h * (2 * r - h) under the root, which is
// negative for a negative height.
Num ChordOfSphere(Num r, Num h) {
    return Sqrt(Sq(Twice(r)) - 4 * Sq(r - h));
}

ShapeOutcome SphericalSector(const ShapeInputs& in) {
    const Num r = in.T(1), h = in.T(2);
    if (Twice(r) < h) return MessageAnswerEmptied(kHeightOverDiameter);
    const Num chord = ChordOfSphere(r, h);
    return Answer({{"Area= ", PiValue() * r * (Twice(h) + chord * 0.5)},
                   {"Volume= ", Twice(PiValue()) * Sq(r) * h / 3},
                   {"Chord= ", chord}});
}

// Two of height, radius and slant side, the radius always among them.
ShapeOutcome Cone(const ShapeInputs& in) {
    const int n = in.Count();
    if (n < 2) return MessageAnswerEmptied(kFillTwoFields);
    if (n > 2) return MessageAnswerEmptied(kFillOnlyTwoFields);
    if (in.NonEmpty(3) && in.NonEmpty(1)) return MessageAnswerEmptied(kConeNeedsRadius);
    const Num r = in.T(2);
    if (in.NonEmpty(2) && in.NonEmpty(1)) {
        const Num h = in.T(1);
        const Num side = Sqrt(Sq(r) + Sq(h));
        return Answer(
            {{"Volume= ", PiValue() * Sq(r) * h / 3}, {"Area= ", PiValue() * r * side}, {"Side= ", side}});
    }
    // Two boxes read as non-zero and not the height: the radius and the side are left.
    const Num side = in.T(3);
    const Num height = Sqrt(Sq(side) - Sq(r));
    return Answer({{"Volume= ", PiValue() * Sq(r) * height / 3},
                   {"Area= ", PiValue() * r * side},
                   {"Height= ", height}});
}

// From the sphere's radius and the height, or from the height and the chord.
ShapeOutcome SphericalSegment(const ShapeInputs& in) {
    if (in.Count() < 2) return MessageAnswerEmptied(kInsufficientData);
    if (in.NonEmpty(3) && in.NonEmpty(1)) return MessageAnswerEmptied(kSegmentPairs);
    const Num h = in.T(2);
    if (in.NonEmpty(2) && in.NonEmpty(1)) {
        const Num r = in.T(1);
        if (Twice(r) < h) return MessageAnswerEmptied(kHeightOverDiameter);
        return Answer({{"Area= ", Twice(PiValue()) * r * h},
                       {"Volume= ", PiValue() * Sq(h) * (r - h / 3)},
                       {"Chord= ", ChordOfSphere(r, h)}});
    }
    const Num c = in.T(3);
    const Num radius = (c * c + h * h * 4) / (h * 8);
    return Answer({{"Area= ", Twice(PiValue()) * radius * h},
                   {"Volume= ", PiValue() * Sq(h) * (radius - h / 3)},
                   {"Radius= ", radius}});
}

// From the height and the sphere's radius (area only), or from both chords and the height.
ShapeOutcome SphericalZone(const ShapeInputs& in) {
    const int n = in.Count();
    if (n < 2) return MessageAnswerEmptied(kInsufficientData);
    if (n == 4) return MessageAnswerEmptied(kZoneFields);
    const Num c1 = in.T(1), c2 = in.T(2), h = in.T(3), r = in.T(4);
    const bool chordsFilled = in.NonEmpty(1) && in.NonEmpty(2);
    const bool chordsEmpty = !in.NonEmpty(1) && !in.NonEmpty(2);
    if (in.NonEmpty(3) && in.NonEmpty(4) && chordsEmpty) {
        if (Twice(r) < h) return MessageAnswerEmptied(kHeightOverDiameter);
        return Answer({{"Area= ", Twice(PiValue()) * r * h}});
    }
    if (chordsFilled && in.NonEmpty(3) && !in.NonEmpty(4)) {
        const Num offset = (Sq(c2) - Sq(c1) - 4 * Sq(h)) / (8 * h);
        const Num radius = Sqrt(Sq(c2) / 4 + Sq(offset));
        return Answer({{"Volume= ", (Sq(c2) * 3 / 4 + Sq(c1) * 3 / 4 + Sq(h)) * (h * 0.5236)},
                       {"Area= ", Twice(PiValue()) * radius * h},
                       {"Radius= ", radius}});
    }
    return MessageAnswerEmptied(kZoneWrongFields);
}

}  // namespace

ShapeOutcome Solid(Shape shape, const ShapeInputs& in) {
    const Num T1 = in.T(1), T2 = in.T(2), T3 = in.T(3), T4 = in.T(4);
    switch (shape) {
        case kBarrelCircleArc:
            return Answer({{"Volume= ", (Twice(Sq(T1)) + Sq(T2)) * (T3 * 0.262)}});
        case kBarrelParabolaArc:
            return Answer({{"Volume= ", (T2 * T1 + Twice(Sq(T1)) + Sq(T2) * 0.75) * (T3 * 0.209)}});
        case kCone:
            return Cone(in);
        case kCube:
            return Answer({{"Volume= ", T1 * T1 * T1}});
        case kCylinder:
            return Answer({{"Area= ", T1 * 6.2832 * T2},
                           {"Volume= ", PiValue() * Sq(T1) * T2},
                           {"Total Area= ", (T2 + T1) * (T1 * 6.2832)}});
        case kEllipsoid:
            return Answer({{"Volume= ", T2 / 2 * 4.1888 * Sq(T1 / 2)}});
        case kFrustumOfCone:
            return Answer({{"Volume= ", (T3 * T2 + Sq(T2) + Sq(T3)) * (T1 * 0.2618)}});
        case kFrustumOfPyramid:
            return Answer({{"Volume= ", T1 / 3 * (Sqrt(T2 * T3) + T2 + T3)}});
        case kHollowCylinder:
            return Answer({{"Volume= ", PiValue() * T1 * (Sq(T2 / 2) - Sq(T3 / 2))}});
        case kHollowSphere:
            return Answer({{"Volume= ", (T1 * T1 * T1 - T2 * T2 * T2) * 0.5236}});
        case kPortionOfCylinder:
            return Answer({{"Area= ", PiValue() * (T1 / 2) * (T3 + T2)},
                           {"Volume= ", (T3 + T2) * (Sq(T1 / 2) * 1.5708)}});
        case kPrism:
            return Answer({{"Volume= ", T1 * T2}});
        case kPyramid:
            return Answer({{"Volume= ", T1 * 0.333333333 * T2}});
        case kSquarePrism:
            return Answer({{"Volume= ", T1 * T2 * T3}});
        case kSphere: {
            const Num r = T1 / 2;
            return Answer({{"Area= ", PiValue() * 4 * Sq(r)}, {"Volume= ", r * (PiValue() * 4) * r * r / 3}});
        }
        case kSphericalSector:
            return SphericalSector(in);
        case kSphericalSegment:
            return SphericalSegment(in);
        case kSphericalWedge:
            return Answer({{"Area= ", T2 * 0.0349 * Sq(T1)}, {"Volume= ", T1 * T1 * T1 * (T2 * 0.0116)}});
        case kSphericalZone:
            return SphericalZone(in);
        case kTorus:
            // The volume line is written from the value as computed, without the rounding step.
            return Answer({{"Area= ", T1 * T2 * (Sq(PiValue()) * 4)},
                           {"Volume= ", Sq(T1) * T2 * Twice(Sq(PiValue())), false}});
        case kWedge:
            return Answer({{"Volume= ", (Twice(T1) + T3) * (T4 * T2) / 6}});
        default:
            return {};
    }
}
