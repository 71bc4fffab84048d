#pragma once
// Radius, diameter, circumference and area of a circle, each from one other measure, with the shop's
// four-digit factors (3.1416, 6.2832, 0.7854, 1.128) rather than pi.

#include <optional>

// The measure to find, numbered as the window's list offers them.
enum CircleMeasure { kCircleRadius = 0, kCircleDiameter, kCircleCircumference, kCircleArea };

// Which box holds the measure given: for radius and diameter the upper box takes the area and the
// lower one the circumference; for circumference and area the upper box takes the radius and the lower
// one the diameter.
enum class CircleBox { Upper, Lower };

// The target measure; nullopt when it has no finite value (a negative area has no radius).
std::optional<double> SolveCircleData(CircleMeasure target, CircleBox given, double value);
