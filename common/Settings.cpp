/*
 * Passes settings reads and writes to the forms settings service and holds the shared
 * decimal-places value.
 */
#include "common/Settings.h"

#include "forms/Services.h"

std::int16_t gDecPlace = 4;

std::string ReadSetting(const std::string& application, const std::string& section, const std::string& key,
                        const std::string& defaultValue) {
    // A key the store lacks yields the caller's default.
    return forms::Settings().Read(application, section, key).value_or(defaultValue);
}

bool WriteSetting(const std::string& application, const std::string& section, const std::string& key,
                  const std::string& value) {
    return forms::Settings().Write(application, section, key, value);
}
