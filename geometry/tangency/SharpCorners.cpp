#include "geometry/tangency/SharpCorners.h"

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "geometry/tangency/BlendMath.h"

std::optional<OneAngleCorner> SolveOneAngleCorner(double radius, double angle) {
    const double fromHorizontal = 90 - angle;
    const double halfTurn = 90 - fromHorizontal / 2;
    // The radius blending a horizontal line into the angled face, seen from the horizontal: the runs from
    // its tangent point on the horizontal to the corner and to the other tangent point, and that point's
    // rise. At -90 degrees the face lies back along that horizontal and the run to the corner is taken as
    // 0; a whole turn further on there is no corner to run to.
    double cornerRun = 0;
    // A second face turned a half turn (or whole turns) from the vertical one runs up along it: the
    // tangent of its angle from the horizontal has a pole there, and no radius fits between the faces.
    if (SineVanishes(fromHorizontal - 90)) return std::nullopt;
    if (!NearlyEqual(fromHorizontal / 2, 90)) {
        if (SineVanishes(halfTurn)) return std::nullopt;
        cornerRun = RoundToPlaces(radius / TanDeg(halfTurn));
    }
    const double tangentRun = RoundToPlaces(TanDeg(fromHorizontal) * radius * CosDeg(fromHorizontal));
    const double tangentRise = RoundToPlaces(TanDeg(fromHorizontal / 2) * tangentRun);
    const double e = RoundToPlaces(TanDeg(fromHorizontal) * (radius + cornerRun));
    const OneAngleCorner corner{e, tangentRise + e, radius + e, (radius + radius) + e};
    if (!AllFinite({corner.e, corner.d, corner.c, corner.b})) return std::nullopt;
    return corner;
}

std::optional<TwoAngleCorner> SolveTwoAngleCorner(double angle1, double angle2, double radius) {
    const double halfIncluded = (angle2 + angle1) / 2;
    if (SineVanishes(halfIncluded)) return std::nullopt;
    const double centre = 1 / SinDeg(halfIncluded) * CosDeg((angle2 - angle1) / 2) * radius;
    const TwoAngleCorner corner{RoundToPlaces(radius + centre), RoundToPlaces(centre),
                                RoundToPlaces(centre - radius)};
    if (!AllFinite({corner.b, corner.c, corner.d})) return std::nullopt;
    return corner;
}
