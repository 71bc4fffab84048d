#include "geometry/points/PointsAndLines.h"

#include <cmath>
#include <initializer_list>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"

namespace {

constexpr const char* kStraightLineMessage = "Error, Straight Line.";

}  // namespace

ShopAnswer CalcDistTwoPoints(double x1, double x2, double y1, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // hypot: squaring an offset near 1E+200 would overflow although the distance is finite.
    const double d = std::hypot(dx, dy);
    if (!std::isfinite(d)) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer("Distance= " + RoundedText(d, gDecPlace));
}

ShopAnswer CalcMidTwoPoints(double x1, double y1, double x2, double y2) {
    const double xm = (x1 + x2) / 2;
    const double ym = (y1 + y2) / 2;
    if (!AllFinite({xm, ym})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer("X middle= " + RoundedText(xm, gDecPlace) + kNewLine +
                              "Y middle= " + RoundedText(ym, gDecPlace));
}

ShopAnswer CalcIntersection(double x1, double x2, double x3, double x4, double y1, double y2, double y3,
                            double y4) {
    if (x2 == x1) return ShopAnswer::NoAnswer(kInvalidInputTitledMessage);  // line 1 is vertical
    if (x4 == x3) return ShopAnswer::NoAnswer(kInvalidInputTitledMessage);  // line 2 is vertical
    if (y1 == y2 && y3 == y4) return ShopAnswer::NoAnswer(kInvalidInputTitledMessage);
    // Each value is checked as it is computed: one that left the range of a double would turn a slope
    // or a divisor into 0 and pass for an answer.
    const double run1 = x2 - x1;
    const double rise1 = y2 - y1;
    const double run2 = x4 - x3;
    const double rise2 = y4 - y3;
    if (!AllFinite({run1, rise1, run2, rise2})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    const double m1 = rise1 / run1;
    const double m2 = rise2 / run2;
    const double b1 = y1 - m1 * x1;
    const double b2 = y3 - m2 * x3;
    const double slopeGap = m1 - m2;
    if (!AllFinite({m1, m2, b1, b2, slopeGap})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    if (NearlyEqual(m1, m2)) return ShopAnswer::NoAnswer(kInvalidInputTitledMessage);  // parallel lines
    const double x = (b2 - b1) / slopeGap;
    // A horizontal second line gives its own Y exactly, free of the first line's rounding.
    const double y = m2 == 0 ? y3 : m1 * x + b1;
    if (!AllFinite({x, y})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer("Intersection X= " + RoundedText(x, gDecPlace) + kNewLine +
                              "Intersection Y= " + RoundedText(y, gDecPlace));
}

ShopAnswer CalcThreePointArc(double x1, double x2, double x3, double y1, double y2, double y3) {
    // Both chord slopes are taken from point 1, so a point straight above or below it cannot be used.
    if (x2 == x1 || x3 == x1) return ShopAnswer::NoAnswer(kInvalidInputMessage);
    // Checked as computed, as in CalcIntersection.
    const double run2 = x2 - x1;
    const double rise2 = y2 - y1;
    const double run3 = x3 - x1;
    const double rise3 = y3 - y1;
    const double doubleRun2 = run2 + run2;
    const double doubleRun3 = run3 + run3;
    if (!AllFinite({run2, rise2, run3, rise3, doubleRun2, doubleRun3}))
        return ShopAnswer::NoAnswer(kNoSolutionMessage);
    const double ma = rise2 / run2;
    const double mb = rise3 / run3;
    const double slopeGap = mb - ma;
    if (!AllFinite({ma, mb, slopeGap})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    if (NearlyEqual(mb, ma)) return ShopAnswer::NoAnswer(kStraightLineMessage);
    // The centre (h, k) is as far from point 1 as from point 2 (h + ma k = a) and from point 3 (h + mb k =
    // b).
    const double a = ((y1 + y2) * rise2 + run2 * (x1 + x2)) / doubleRun2;
    const double b = ((x1 + x3) * run3 + rise3 * (y1 + y3)) / doubleRun3;
    const double k = (b - a) / slopeGap;
    const double h = b - k * mb;
    const double r = std::sqrt(Square(y3 - k) + Square(x3 - h));
    if (!AllFinite({a, b, k, h, r})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer("X Arc Center= " + RoundedText(h, gDecPlace) + kNewLine + "Y Arc Center= " +
                              RoundedText(k, gDecPlace) + kNewLine + "Radius= " + RoundedText(r, gDecPlace));
}

double ArcTanDeg(double x) {
    return std::atan(x) * 57.2957795130823;
}

std::optional<LineIncline> InclineOfLine(double x1, double y1, double x2, double y2) {
    const double rise = y2 - y1;
    const double run = x2 - x1;
    if (!AllFinite({rise, run})) return std::nullopt;
    // Only a run of 0 is vertical: a short run far from the origin still has its slope.
    const double slope = run == 0 ? 0 : rise / run;
    if (run == 0 || !std::isfinite(slope)) return LineIncline{true, 0, 90, rise, rise, run};
    const double angle = std::fabs(ArcTanDeg(slope));
    const double length = run / CosDeg(angle);
    if (!std::isfinite(length)) return std::nullopt;
    return LineIncline{false, slope, angle, length, rise, run};
}
