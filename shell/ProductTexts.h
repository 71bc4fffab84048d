#pragma once
// The product's own texts, shown by the splash, the home window and the about window.

#include <string>

inline const std::string kProductName = "Fenrow\x99";
// The product name with its version, as the splash and the about window title show it.
extern const std::string kProductAndVersion;
// Names the rights holder; the splash shows it second, the about window under the contact line.
extern const std::string kLegalNotice;
// The splash's last caption: the editions the program comes in.
extern const std::string kEditionsLine;
