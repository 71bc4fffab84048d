#include "geometry/tangency/BlendRadii.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "geometry/tangency/BlendMath.h"

namespace {

// How far radius 1 reaches past the line: given, or the height of its arc over the chord.
std::optional<double> DipHeight(double radius1, double heightOrWidth, DipGiven given) {
    if (given == DipGiven::Height) return heightOrWidth;
    const double halfWidth = heightOrWidth / 2;
    const double square = radius1 * radius1 - halfWidth * halfWidth;
    if (square < 0) return std::nullopt;
    return radius1 - std::sqrt(square);
}

}  // namespace

std::optional<DipBlend> SolveDipBlend(double radius1, double radius2, double heightOrWidth, DipGiven given) {
    const std::optional<double> height = DipHeight(radius1, heightOrWidth, given);
    if (!height) return std::nullopt;
    const double across = (radius1 - *height) + radius2;
    const double centres = radius2 + radius1;
    const double sine = across / centres;
    // The lengths also travel as text below, where an overflow would read as 0.
    if (!AllFinite({across, centres}) || !(std::abs(sine) <= 1)) return std::nullopt;
    const double theta = RoundHalfEven(ArcSinDeg(sine), 6);
    // The two lengths go over as the texts they are written as, 15 significant digits each.
    const std::optional<double> along = LegFromHypotenuse(NumberToText(centres), NumberToText(across));
    if (!along) return std::nullopt;
    const DipBlend blend{*along + *along, RoundToPlaces(CosDeg(theta) * radius2),
                         RoundToPlaces(radius2 - SinDeg(theta) * radius2)};
    if (!AllFinite({blend.td, blend.d2, blend.d1})) return std::nullopt;
    return blend;
}

std::optional<double> LegFromHypotenuse(const std::string& hypotenuse, const std::string& leg) {
    // A length within the 15-digit rounding of the largest double is written beyond it, and its text
    // would read as 0.
    if (!NumberToText(hypotenuse) || !NumberToText(leg)) return std::nullopt;
    const double square = SquareOfText(hypotenuse) - SquareOfText(leg);
    if (!(square >= 0)) return std::nullopt;
    return RoundToPlaces(std::sqrt(square));
}

std::optional<WallToArcBlend> SolveWallToArcBlend(double radius1, double radius2, double length) {
    const double centres = radius2 - radius1;
    const double apart = length - radius1;
    // A difference that overflowed would make the ratio 0 and pass.
    if (!AllFinite({centres, apart})) return std::nullopt;
    const double ratio = apart / centres;
    if (!(ratio >= 0 && ratio <= 1)) return std::nullopt;
    const double height = radius2 - RoundToPlaces(std::sqrt(Square(centres) - Square(apart)));
    double c = 0;
    double d = 0;
    // With the wall at radius 2 the tangent point lies level with the centre of radius 1.
    if (ratio != 1) {
        const double theta = RoundHalfEven(ArcSinDeg(ratio), 6);
        d = RoundToPlaces(CosDeg(theta) * radius1);
        c = RoundToPlaces(radius1 - RoundToPlaces(SinDeg(theta) * radius1));
    }
    const WallToArcBlend blend{c, d, RoundToPlaces(length - c), RoundToPlaces(height - d),
                               RoundToPlaces(height)};
    if (!AllFinite({blend.c, blend.d, blend.e, blend.f, blend.height})) return std::nullopt;
    return blend;
}
