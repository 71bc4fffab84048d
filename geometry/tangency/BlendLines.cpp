/*
 * Solves three blends of a radius with straight lines using the degree trigonometry helpers. Each
 * solver rounds every length with RoundToPlaces and returns nothing when a tangent would divide by
 * a vanishing sine or a rounded value is not finite.
 */
#include "geometry/tangency/BlendLines.h"

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "geometry/tangency/BlendMath.h"

std::optional<RadiusAngleBlend> SolveRadiusAngle(double radius, double angle) {
    // With radius 10 at 60 degrees, halfComplement is 60, so C = 10 / tan 60 = 5.7735, D = tan 60
    // × 10 × cos 60 = 8.6603 and E = tan 30 × 8.6603 = 5, before rounding.
    const double halfComplement = 90 - angle / 2;
    double c = 0;
    // Lines lying back onto each other (180 degrees) have their corner at infinity: C is shown as 0.
    if (!NearlyEqual(angle / 2, 90)) {
        // The sine vanishes only where the half-complement is a multiple of 180, at angles such as
        // -180 and 540.
        if (SineVanishes(halfComplement)) return std::nullopt;
        c = RoundToPlaces(radius / TanDeg(halfComplement));
    }
    const double d = RoundToPlaces(TanDeg(angle) * radius * CosDeg(angle));
    const RadiusAngleBlend blend{c, d, RoundToPlaces(TanDeg(angle / 2) * d)};
    if (!AllFinite({blend.c, blend.d, blend.e})) return std::nullopt;
    return blend;
}

std::optional<AngleRadiusAngleBlend> SolveAngleRadiusAngle(double angle1, double angle2, double radius) {
    // Half the angle between the lines, taken positive.
    const double half =
        angle1 < angle2 ? (90 - angle1) / 2 - (90 - angle2) / 2 : (angle1 - 90) / 2 - (angle2 - 90) / 2;
    const double b = radius * TanDeg(half) * CosDeg(angle1);
    const double c = radius * SinDeg(angle2) - SinDeg(angle1) * radius;
    const double e = TanDeg(angle1) * b;
    const double h = radius * CosDeg(angle1) - CosDeg(angle2) * radius;
    const double d = radius * TanDeg(half) * CosDeg(angle2);
    const double f = TanDeg(angle2) * d;
    const AngleRadiusAngleBlend blend{RoundToPlaces(b), RoundToPlaces(c), RoundToPlaces(e),
                                      RoundToPlaces(h), RoundToPlaces(d), RoundToPlaces(f)};
    if (!AllFinite({blend.b, blend.c, blend.e, blend.h, blend.d, blend.f})) return std::nullopt;
    return blend;
}

std::optional<VeeProfile> SolveVeeProfile(double height1, double angle1, double height2, double angle2,
                                          double radius) {
    // A vanishing sine makes the tangent 0, and the flank runs divide by that tangent.
    if (SineVanishes(angle1) || SineVanishes(angle2)) return std::nullopt;
    const double arcRun1 = radius * SinDeg(angle1);
    const double arcRun2 = radius * SinDeg(angle2);
    const double rise2 = TanDeg(angle2 / 2) * arcRun2;
    const double rise1 = TanDeg(angle1 / 2) * arcRun1;
    // A flank's run: from its top to where its line meets the base, on to the radius's lowest point,
    // less the run of its half of the radius.
    const double run1 = (height1 / TanDeg(angle1) + TanDeg(angle1 / 2) * radius) - arcRun1;
    const double run2 = (height2 / TanDeg(angle2) + TanDeg(angle2 / 2) * radius) - arcRun2;
    const double drop1 = height1 - rise1;
    const double drop2 = height2 - rise2;
    // With radius 10, heights 10 and flanks at 45, each arcRun is 7.0711 and each rise 2.9289,
    // each run and drop is 7.0711, and overall is 28.2843.
    const double overall = ((run2 + run1) + arcRun1) + arcRun2;
    const VeeProfile profile{RoundToPlaces(drop1),   RoundToPlaces(run1),  RoundToPlaces(rise1),
                             RoundToPlaces(arcRun1), RoundToPlaces(rise2), RoundToPlaces(arcRun2),
                             RoundToPlaces(drop2),   RoundToPlaces(run2),  RoundToPlaces(overall)};
    if (!AllFinite({profile.drop1, profile.run1, profile.rise1, profile.arcRun1, profile.rise2,
                    profile.arcRun2, profile.drop2, profile.run2, profile.overall}))
        return std::nullopt;
    return profile;
}
