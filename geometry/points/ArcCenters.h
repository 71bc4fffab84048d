#pragma once
// The centre of a circular move for the arc words of G02 and G03.

#include <optional>

// Offsets of one arc centre, rounded to gDecPlace places: (p, s) from the start point and (t, q) from
// the end point, along the first and the second axis. In size (t, q) is also the other centre's offset
// from the start point, so the two pairs serve the two directions of the arc.
struct ArcCentreOffsets {
    double p;
    double s;
    double t;
    double q;
};

// The end point lies a along the first axis and b along the second from the start point; r is the
// radius. nullopt when no arc of that radius joins the points (radius 0, points more than a diameter
// apart, both distances 0, or a value beyond the range of a double on the way).
std::optional<ArcCentreOffsets> ArcCenterOffsets(double a, double b, double r);
