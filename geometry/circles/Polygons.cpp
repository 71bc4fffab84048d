#include "geometry/circles/Polygons.h"

#include "common/DegreeTrig.h"

// Half the angle a flat spans at the centre: 45 degrees for the square, 30 for the hexagon, 22.5 for
// the octagon. The formulas are written per shape as the shop's tables give them.

PolygonSizes PolygonFromAcrossFlats(PolygonShape shape, double F) {
    switch (shape) {
        case kSquare:
            return {F / CosDeg(45), F, F};
        case kHexagon:
            return {F / CosDeg(30), F, F * TanDeg(30)};
        case kOctagon: {
            const double P = F / CosDeg(22.5);
            return {P, F, SinDeg(22.5) * P};
        }
    }
    return {F, F, F};
}

PolygonSizes PolygonFromAcrossPoints(PolygonShape shape, double P) {
    switch (shape) {
        case kSquare: {
            const double F = P * CosDeg(45);
            return {P, F, F};
        }
        case kHexagon: {
            const double F = P / TanDeg(30) / 2;
            return {P, F, TanDeg(30) * F};
        }
        case kOctagon:
            return {P, CosDeg(22.5) * P, SinDeg(22.5) * P};
    }
    return {P, P, P};
}

PolygonSizes PolygonFromSizeOfFlat(PolygonShape shape, double S) {
    switch (shape) {
        case kSquare:
            return {S / CosDeg(45), S, S};
        case kHexagon: {
            const double P = S / SinDeg(30);
            return {P, CosDeg(30) * P, S};
        }
        case kOctagon: {
            const double P = S / SinDeg(22.5);
            return {P, CosDeg(22.5) * P, S};
        }
    }
    return {S, S, S};
}
