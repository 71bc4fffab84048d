#pragma once
// The 41 shapes of the area and volume calculator, in the order of the shape list: the list entry,
// the heading of the input window, the captions of its input boxes and which rule checks them.

#include <array>
#include <string>

// The shapes by their place in the list.
enum Shape {
    kAcuteTriangle = 0,
    kBarrelCircleArc,
    kBarrelParabolaArc,
    kCircularRing,
    kCircularRingSector,
    kCircularSector,
    kCone,
    kCube,
    kCycloid,
    kCylinder,
    kEllipse,
    kEllipsoid,
    kFrustumOfCone,
    kFrustumOfPyramid,
    kHexagon,
    kHollowCylinder,
    kHollowSphere,
    kHyperbola,
    kObtuseTriangle,
    kOctagon,
    kParabola,
    kParabolaSegment,
    kParallelogram,
    kPolygon,
    kPortionOfCylinder,
    kPrism,
    kPyramid,
    kRectangle,
    kRightTriangle,
    kSpandrel,
    kSquare,
    kSquarePrism,
    kSphere,
    kSphericalSector,
    kSphericalSegment,
    kSphericalWedge,
    kSphericalZone,
    kTorus,
    kTrapezium,
    kTrapezoid,
    kWedge,
    kShapeCount
};

inline constexpr int kInputBoxes = 5;

// Common: every shown box must read as a number other than zero. Own: the shape checks its boxes itself.
enum class InputRule { Common, Own };
enum class Family { Plane, Solid };

struct ShapeEntry {
    const char* listEntry;
    const char* heading;
    std::array<const char*, kInputBoxes> captions;  // the shown boxes first, then nullptr
    int shownBoxes;
    InputRule rule;
    Family family;
};

bool IsShape(int index);
// The entry of a shape; index must pass IsShape.
const ShapeEntry& CatalogueEntry(int index);
