#pragma once
// What the program keeps between runs, all under application "Velk": the decimal places, the home
// window's position and the four quick-launcher names. Section "Xpos" holds the top edge and section
// "Ypos" the left edge; stored settings rely on this.

#include <cstdint>
#include <optional>
#include <string>

inline const std::string kSettingsApplication = "Velk";
inline const std::string kDecimalPlacesSection = "Reg";
inline const std::string kDecimalPlacesKey = "DecPlace";
inline const std::string kDefaultDecimalPlaces = "4";
inline constexpr std::int16_t kFallbackDecimalPlaces = 4;  // also when the stored text is unusable
inline const std::string kTopEdgeSection = "Xpos";
inline const std::string kLeftEdgeSection = "Ypos";
inline constexpr std::int16_t kDefaultTop = 3420;
inline constexpr std::int16_t kDefaultLeft = 5000;
inline const std::string kQuickLaunchSection = "Quicklaunch";
inline constexpr int kQuickLaunchEntries = 4;

// The decimal places a text names: a whole number from 0 to 6 (halves to even), or nothing.
std::optional<std::int16_t> DecimalPlacesFrom(const std::string& text);
// The calculator name launcher entry 1 to 4 holds before the user sets one.
std::string DefaultQuickLaunchName(int entry);
