#include "common/DegreeTrig.h"

#include <cmath>
#include <limits>

#include "common/NumberText.h"

namespace {

// Degrees to radians with the shop's pi, product first. An angle so large that the product overflows
// is first taken modulo a full turn (exact), so its sine and cosine stay defined.
double Radians(double degrees) {
    const double product = Pi() * degrees;
    if (std::isfinite(product)) return product / 180;
    return Pi() * std::fmod(degrees, 360.0) / 180;
}

}  // namespace

double Pi() {
    return 3.14159265358979;
}

double SinDeg(double degrees) {
    return std::sin(Radians(degrees));
}

double CosDeg(double degrees) {
    return std::cos(Radians(degrees));
}

double TanDeg(double degrees) {
    return std::tan(Radians(degrees));
}

// At the ends of the range the formula would divide by zero; its limits are 90 and -90. A ratio
// beyond the ends (callers check it first; rounding leaves it a hair beyond) gives the nearer end rather
// than an undefined value. A ratio that overflowed is no hair beyond: it gives no angle.
double ArcSinDeg(double ratio) {
    if (!std::isfinite(ratio)) return std::numeric_limits<double>::quiet_NaN();
    if (ratio >= 1) return 90;
    if (ratio <= -1) return -90;
    const double d = (-ratio) * ratio + 1;
    const double q = ratio / std::sqrt(d);
    return (std::atan(q) * 180) / Pi();
}

// As ArcSinDeg: the ends give 0 and 180, a ratio beyond them the nearer end, one that is not finite none.
double ArcCosDeg(double ratio) {
    if (!std::isfinite(ratio)) return std::numeric_limits<double>::quiet_NaN();
    if (ratio >= 1) return 0;
    if (ratio <= -1) return 180;
    const double d = (-ratio) * ratio + 1;
    const double q = (-ratio) / std::sqrt(d);
    return (std::atan(q) * 180) / Pi() + (2 * std::atan(1.0) * 180) / Pi();
}

// x - (x + x) is -x for every finite x and +0 for either zero; written so it cannot overflow.
double Negate(double x) {
    return x == 0 ? 0.0 : -x;
}

double Square(double x) {
    return x * x;
}

double SquareOfText(const std::string& text) {
    const double value = ParseLeadingNumber(text);
    return value * value;
}

double PercentOf(double a, double b) {
    return (a * b) / 100;
}

bool IsOffsetPlusMultiple(double degrees, double offset, double period) {
    constexpr double kTurnTolerance = 1E-12 * 360;
    // The remainder of one double by another is exact, so no digit of a huge angle is lost; the
    // second remainder, taken after the offset, is the signed distance to the nearest such angle.
    const double withinPeriod = std::remainder(degrees, period);
    return std::fabs(std::remainder(withinPeriod - offset, period)) <= kTurnTolerance;
}

bool SineVanishes(double degrees) {
    return IsOffsetPlusMultiple(degrees, 0, 180);
}

bool CosineVanishes(double degrees) {
    return IsOffsetPlusMultiple(degrees, 90, 180);
}
