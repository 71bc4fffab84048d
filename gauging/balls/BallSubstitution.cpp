#include "gauging/balls/BallSubstitution.h"

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "common/Settings.h"

BallAnswer BallSubstitution(double Bs, double BL, double A, double distance, int which) {
    // A seat with no angle holds no ball: the heights divide by the sine.
    if (SineVanishes(A)) return NoSolution();
    const double rs = Bs / 2;
    const double RL = BL / 2;
    // The height of the large ball's top above the seat's apex less that of the small ball's.
    const double PM = ((RL / SinDeg(A)) + RL) + (-((rs / SinDeg(A)) + rs));
    // Going to the small ball the new distance keeps four places whatever the user's setting.
    const double newDistance = which == kSubstituteSmallBall ? distance - PM : distance + PM;
    if (!AllFinite({PM, newDistance})) return NoSolution();
    const int places = which == kSubstituteSmallBall ? 4 : gDecPlace;
    return {{},
            "Plus/Minus Value= " + RoundedText(PM, gDecPlace) + kNewLine +
                "New Distance= " + RoundedText(newDistance, places)};
}
