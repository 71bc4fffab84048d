#include "gauging/threads/CuspHeight.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Settings.h"

namespace {

ShopAnswer Answer(const std::string& label, double value) {
    if (!AllFinite({value})) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return ShopAnswer::Answer(label + RoundedText(value, gDecPlace));
}

// Negative entries can leave a negative number under the root: no cusp answers them. A step over
// equal to the diameter up to rounding is the diameter: the cusp is then as high as the radius.
ShopAnswer CuspHeightFrom(double stepOver, double radius) {
    const double step = NearlyEqual(stepOver, 2 * radius) ? 2 * radius : stepOver;
    const double underRoot = 4 * Square(radius) - Square(step);
    if (underRoot < 0) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return Answer("Cusp Height= ", radius - std::sqrt(underRoot) / 2);
}

// A ridge higher than the tool's radius cannot be left by a ball; nor can a negative one. A height
// equal to the radius up to rounding is the radius: the step over is then the ball's diameter.
ShopAnswer StepOverFrom(double cuspHeight, double radius) {
    if (!AtMost(cuspHeight, radius)) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    const double height = NearlyEqual(cuspHeight, radius) ? radius : cuspHeight;
    const double underRoot = height * (2 * radius - height);
    if (underRoot < 0) return ShopAnswer::NoAnswer(kNoSolutionMessage);
    return Answer("Step Over= ", 2 * std::sqrt(underRoot));
}

}  // namespace

ShopAnswer SolveCusp(CuspFind find, const std::string& known, const std::string& radius) {
    const double r = ParseLeadingNumber(radius);
    const double k = ParseLeadingNumber(known);
    if (r == 0 || k == 0) return ShopAnswer::Refuse(kFillBothAboveZeroMessage);
    if (!AtMost(k, 2 * r)) return ShopAnswer::Refuse(kInvalidInputMessage);
    return find == kFindCuspHeight ? CuspHeightFrom(k, r) : StepOverFrom(k, r);
}
