/*
 * Checks stored decimal places against 0 to 6 and supplies the default launcher names.
 */
#include "shell/StoredSettings.h"

#include <array>

#include "common/NumberText.h"

std::optional<std::int16_t> DecimalPlacesFrom(const std::string& text) {
    const std::optional<std::int16_t> places = TextToInteger(text);
    if (!places || *places < 0 || *places > 6) return std::nullopt;
    return places;
}

std::string DefaultQuickLaunchName(int entry) {
    static const std::array<std::string, kQuickLaunchEntries> kDefaults{
        "Circle Segments", "Tapers", "Trigonometry (Right and Oblique)", "Polygons"};
    // Entry 1 reads index 0; an entry outside 1 to 4 makes at() throw std::out_of_range.
    return kDefaults.at(static_cast<std::size_t>(entry - 1));
}
