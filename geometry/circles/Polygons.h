#pragma once
// The three sizes of a square, a regular hexagon and a regular octagon: across the points (corner to
// corner), across the flats (side to side) and the length of one flat, each found from any one of them.

// The shapes, numbered as the window's list offers them.
enum PolygonShape { kSquare = 0, kHexagon, kOctagon };

struct PolygonSizes {
    double acrossPoints;
    double acrossFlats;
    double sizeOfFlat;
};

// Each returns all three sizes, the given one included; a square's flat is its size across the flats.
PolygonSizes PolygonFromAcrossFlats(PolygonShape shape, double acrossFlats);
PolygonSizes PolygonFromAcrossPoints(PolygonShape shape, double acrossPoints);
PolygonSizes PolygonFromSizeOfFlat(PolygonShape shape, double sizeOfFlat);
