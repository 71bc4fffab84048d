#pragma once
// Spindle speed from surface speed and back, and feed per minute from feed per revolution and back.
// Diameters are in inches; the shop's 3.1416 stands for pi, and 3.81972 turns surface feet per minute
// on a 1-inch diameter into revolutions per minute.

#include <optional>
#include <string>

// The message that refuses the speed and diameter as typed, or the empty text. A negative value passes.
std::string SurfaceSpeedRefusal(const std::string& speedText, const std::string& diameterText);

// "Revolutions Per Minute =  382" from a surface speed, or "Surface Feet Per Minute =  130.9" from a
// spindle speed, to 1 place. Nullopt when the result, or the circumference it divides by, overflows.
std::optional<std::string> SurfaceSpeedAnswer(bool findRpm, const std::string& speedText,
                                              const std::string& diameterText);

// The boxes of the feed window as typed.
struct FeedTexts {
    std::string feed;  // per minute when converting to IPR, per revolution when converting to IPM
    std::string speed;
    std::string diameter;
    std::string teeth;
};

// The message that refuses the entries (a box empty, a value of 0 or less), or the empty text.
std::string FeedRefusal(const FeedTexts& texts);

// Three lines: the converted feed and the feed per tooth rounded to places, and the speed that was not
// typed as a whole number (the spindle speed, or the surface speed when spindleSpeedGiven). Nullopt when
// a value overflows.
std::optional<std::string> FeedAnswer(bool toIpm, bool spindleSpeedGiven, const FeedTexts& texts, int places);
