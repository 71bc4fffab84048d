#pragma once
// The calculators the home window opens: the names its list and quick launcher show, each with the
// window class it opens. The settings window offers the same list names for the launcher.

#include <span>
#include <string>

struct CalculatorEntry {
    const char* name;    // exactly as the list shows it, blanks included
    const char* window;  // the window class it opens
};

// The 34 entries of the home window's list, in list order.
std::span<const CalculatorEntry> ListedCalculators();
// The window class a quick-launcher name opens (the 34 list names, "Bolt Circle" and
// "Grid Hole Pattern"; exact and case-sensitive), or the empty text for any other name.
std::string LauncherWindow(const std::string& name);
