#pragma once
// Messages more than one CNC program window shows.

#include <string>

inline const std::string kInvalidXStart = "Invalid data in X Start field";
inline const std::string kInvalidZStart = "Invalid data in Z Start field";
inline const std::string kZeroMajor = "Error, Major cannot have a zero value.";
