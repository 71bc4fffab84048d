// The plane figures: areas and the lengths that go with them, by the handbook's formulas and with its
// rounded factors typed as they stand.

#include "areavolume/ShapeBlocks.h"
#include "common/Messages.h"

namespace {

const std::string kSectorAngleAndArea = "Error, Solution not possible with Angle and Area only.";
const std::string kSectorAboveZero = "Please fill data fields with values greater than zero.";
const std::string kFillOnlyOneField =
    "Error, Please fill only one data field with a value greater than zero.";
const std::string kHyperbolaAboveZero = "Please fill all four data fields with values greater than zero.";
const std::string kPolygonOnlyThree = "Error, Please fill only three data fields.";
const std::string kPolygonSides = "Error, Number of sides data must be entered.";

// Heron's formula from the three sides; sides that close no triangle leave a negative radicand.
ShapeOutcome Triangle(const ShapeInputs& in) {
    const Num a = in.T(1), b = in.T(2), c = in.T(3);
    const Num s = (a + b + c) * 0.5;
    return Answer({{"Area= ", Sqrt((s - a) * s * (s - b) * (s - c))}});
}

// The sector's chosen pair must not hold a 0; the answer box then keeps its text.
template <class Lines>
ShapeOutcome UnlessZero(Num first, Num second, Lines lines) {
    if (first.Value() == 0 || second.Value() == 0) return MessageAnswerKept(kSectorAboveZero);
    return lines();
}

// Exactly two of arc length, radius, angle and area; the first pair of filled boxes decides.
ShapeOutcome CircularSector(const ShapeInputs& in) {
    const int n = in.Count();
    if (n > 2) return MessageAnswerEmptied(kFillOnlyTwoFields);
    if (n < 2) return MessageAnswerEmptied(kFillTwoFields);
    const Num l = in.T(1), r = in.T(2), angle = in.T(3), area = in.T(4);
    const auto filled = [&](int first, int second) { return in.NonEmpty(first) && in.NonEmpty(second); };
    if (filled(1, 2)) {
        return UnlessZero(l, r, [&] {
            return Answer({{"Angle= ", l * 57.296 / r}, {"Area= ", l * r * 0.5}});
        });
    }
    if (filled(3, 4)) return MessageAnswerEmptied(kSectorAngleAndArea);
    if (filled(2, 3)) {
        return UnlessZero(r, angle, [&] {
            const Num arc = r * angle * PiValue() / 180;
            return Answer({{"Arc Length=", arc}, {"Area= ", r * arc * 0.5}});
        });
    }
    if (filled(1, 3)) {
        return UnlessZero(l, angle, [&] {
            const Num radius = l * 57.296 / angle;
            return Answer({{"Radius= ", radius}, {"Area= ", l * radius * 0.5}});
        });
    }
    if (filled(1, 4)) {
        return UnlessZero(l, area, [&] {
            const Num radius = (area + area) / l;
            return Answer({{"Radius= ", radius}, {"Angle= ", l * 57.296 / radius}});
        });
    }
    // Two boxes read as non-zero, so two are filled: of the six pairs only radius and area are left.
    return UnlessZero(r, area, [&] {
        const Num arc = (area + area) / r;
        return Answer({{"Arc= ", arc}, {"Angle= ", arc * 57.296 / r}});
    });
}

// The handbook's factors of a regular hexagon or octagon from one of its sizes: the area from the
// square of the size, the second and third lines from the size itself.
struct RegularFactors {
    double area;
    const char* secondLabel;
    double second;
    const char* thirdLabel;
    double third;
};

// By the size given: side, outside diameter, inside diameter.
const RegularFactors kHexagonFactors[] = {
    {2.598, "Inside Diameter= ", 0.866, "Outside Diameter= ", 1},
    {2.598, "Side= ", 1, "Inside Diameter= ", 0.866},
    {3.464, "Side= ", 1.155, "Outside Diameter= ", 1.155},
};
const RegularFactors kOctagonFactors[] = {
    {4.828, "Inside Diameter= ", 1.207, "Outside Diameter= ", 1.307},
    {2.828, "Side= ", 0.765, "Inside Diameter= ", 0.924},
    {3.314, "Side= ", 0.828, "Outside Diameter= ", 1.082},
};

// One of side, outside and inside diameter; the first filled box decides. A diameter is taken at its
// half, the radius; the side gives two diameters, a diameter the side and the other diameter.
ShapeOutcome RegularPolygon(const ShapeInputs& in, const RegularFactors (&factors)[3]) {
    if (in.Count() > 1) return MessageAnswerEmptied(kFillOnlyOneField);
    int given = 1;
    while (given <= 3 && !in.NonEmpty(given)) ++given;
    if (given > 3) return Answer({});
    const RegularFactors& f = factors[given - 1];
    const bool sideGiven = given == 1;
    const Num size = sideGiven ? Num(in.T(1)) : Num(in.T(given)) / 2;
    const Num second = sideGiven ? Twice(size * f.second) : size * f.second;
    return Answer(
        {{"Area= ", Sq(size) * f.area}, {f.secondLabel, second}, {f.thirdLabel, Twice(size * f.third)}});
}

ShapeOutcome Hyperbola(const ShapeInputs& in) {
    const Num x = in.T(1), y = in.T(2), a = in.T(3), b = in.T(4);
    for (Num value : {x, y, a, b})
        if (value.Value() == 0) return MessageAnswerKept(kHyperbolaAboveZero);
    return Answer({{"Area= ", x * y / 2 - b * a / 2 * Ln(x / a + y / b)}});
}

// Three of outside diameter, inside diameter, number of sides and side length, the number of sides
// always among them; the number of sides is used as typed, fractions included.
ShapeOutcome PolygonAnswer(const ShapeInputs& in) {
    const Num D = in.T(1), d = in.T(2), sides = in.T(3), s = in.T(4);
    if (in.NonEmpty(1) && in.NonEmpty(4)) {
        const Num r = Sqrt(Sq(D / 2) - Sq(s) / 4);
        return Answer({{"Area= ", sides * (s / 2) * r}, {"Inside Diameter= ", Twice(r)}});
    }
    if (in.NonEmpty(2) && in.NonEmpty(4)) {
        return Answer({{"Area= ", sides * s * (d / 2) / 2},
                       {"Outside Diameter= ", Twice(Sqrt(Sq(d / 2) + Sq(s) / 4))}});
    }
    // Three boxes read as non-zero and the number of sides is filled: both diameters are left.
    const Num side = Twice(Sqrt(Sq(D / 2) - Sq(d / 2)));
    return Answer({{"Area= ", sides * side * (d / 2) / 2}, {"Side= ", side}});
}

ShapeOutcome Polygon(const ShapeInputs& in) {
    const int n = in.Count();
    if (n > 3) return MessageAnswerEmptied(kPolygonOnlyThree);
    if (n < 3) return MessageAnswerEmptied(kFillThreeAboveZeroMessage);
    if (!in.NonEmpty(3)) return MessageAnswerEmptied(kPolygonSides);
    ShapeOutcome outcome = WithFaultTrap([&] { return PolygonAnswer(in); });
    outcome.polygonNoticeFirst = true;
    return outcome;
}

// The missing side from a leg and the hypotenuse; a leg longer than the hypotenuse is refused.
template <class Lines>
ShapeOutcome FromLegAndHypotenuse(Num leg, Num hypotenuse, Lines lines) {
    const Num difference = Sq(hypotenuse) - Sq(leg);
    if (difference < 0) return MessageAnswerKept(kInvalidInputMessage);
    return lines(Sqrt(difference));
}

ShapeOutcome RightTriangle(const ShapeInputs& in) {
    const int n = in.Count();
    if (n < 2) return MessageAnswerEmptied(kFillTwoFields);
    if (n == 3) return MessageAnswerKept(kFillOnlyTwoFields);
    const Num a = in.T(1), b = in.T(2), c = in.T(3);
    if (in.NonEmpty(1) && in.NonEmpty(2))
        return Answer({{"Area= ", b * a / 2}, {"Hypotenuse= ", Sqrt(Sq(a) + Sq(b))}});
    if (in.NonEmpty(1) && in.NonEmpty(3)) {
        return FromLegAndHypotenuse(a, c, [&](Num adjacent) {
            return Answer({{"Area= ", adjacent * a / 2}, {"Side Adjacent= ", adjacent}});
        });
    }
    // Two boxes read as non-zero: the side adjacent and the hypotenuse are left.
    return FromLegAndHypotenuse(b, c, [&](Num opposite) {
        return Answer({{"Area= ", b * opposite / 2}, {"Side Opposite= ", opposite}});
    });
}

ShapeOutcome Spandrel(const ShapeInputs& in) {
    if (in.Count() > 1) return MessageAnswerEmptied(kFillOnlyOneField);
    if (in.NonEmpty(1)) return Answer({{"Area= ", Sq(in.T(1)) * 0.215}});
    return Answer({{"Area= ", Sq(in.T(2)) * 0.1075}});
}

}  // namespace

ShapeOutcome PlaneFigure(Shape shape, const ShapeInputs& in) {
    const Num T1 = in.T(1), T2 = in.T(2), T3 = in.T(3), T4 = in.T(4), T5 = in.T(5);
    switch (shape) {
        case kAcuteTriangle:
        case kObtuseTriangle:
            return Triangle(in);
        case kCircularRing:
            return Answer({{"Area= ", PiValue() * (Sq(T1) - Sq(T2))}});
        case kCircularRingSector:
            return Answer({{"Area= ", T3 * PiValue() / 360 * (Sq(T1) - Sq(T2))}});
        case kCircularSector:
            return CircularSector(in);
        case kCycloid:
            return Answer({{"Area= ", Sq(T1) * 9.4248}, {"Length= ", T1 * 8}});
        case kEllipse: {
            const Num a = T1 / 2, b = T2 / 2;
            return Answer(
                {{"Area= ", PiValue() * a * b}, {"Circumference= ", PiValue() * Sqrt(Twice(Sq(a) + Sq(b)))}});
        }
        case kHexagon:
            return RegularPolygon(in, kHexagonFactors);
        case kHyperbola:
            return Hyperbola(in);
        case kOctagon:
            return RegularPolygon(in, kOctagonFactors);
        case kParabola:
            return Answer({{"Area= ", T1 * 0.6666666666666 * T2}});
        case kParabolaSegment:
            return Answer({{"Area= ", T1 * 0.66666666666666 * T2}});
        case kParallelogram:
            return Answer({{"Area= ", T1 * T2}});
        case kPolygon:
            return Polygon(in);
        case kRectangle:
            return Answer({{"Area= ", T1 * T2}, {"Diagonal Length= ", Sqrt(Sq(T1) + Sq(T2))}});
        case kRightTriangle:
            return RightTriangle(in);
        case kSpandrel:
            return Spandrel(in);
        case kSquare:
            return Answer({{"Area= ", Sq(T1)}, {"Diagonal Length= ", T1 * 1.414}});
        case kTrapezium:
            return Answer({{"Area= ", ((T1 + T2) * T3 + T2 * T4 + T1 * T5) / 2}});
        case kTrapezoid:
            return Answer({{"Area= ", (T1 + T2) * T3 / 2}});
        default:
            return {};
    }
}
