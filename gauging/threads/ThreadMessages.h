#pragma once
// Messages more than one thread window shows.

#include <string>

// The refusal of a pitch of zero, word for word the same in the three-wire and the tap drill windows.
inline const std::string kPitchAboveZero = "Error, Pitch value must be greater than zero.";
