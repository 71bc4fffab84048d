#pragma once
// The angle of a taper or countersink found with two balls of different size resting in it. Angles in
// decimal degrees and in degrees, minutes and seconds; lengths in the user's unit.

#include <optional>
#include <string>

// Each returns the whole answer text; when the values give no angle, that text is the bare "Invalid
// Input" of common/Messages.h. Nullopt when a value on the way leaves the double range.

// Small ball Bs and large ball BL; S, the axial distance from the small ball's top to the large ball's.
std::optional<std::string> BallToBallAngle(double Bs, double BL, double S);

// Ps and Pl, the heights of the small and the large ball's tops above the part's face (negative below
// it). Also answers the sharp-corner diameter where the taper meets the face.
std::optional<std::string> FaceToBallAngle(double Bs, double BL, double Ps, double Pl);
