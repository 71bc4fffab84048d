#pragma once
// The per-user settings store and the one value every calculator shares.

#include <cstdint>
#include <string>

// Decimal places of rounded results, 0 to 6; set at start-up and by the settings window.
extern std::int16_t gDecPlace;

// The stored text, or the default when the key is absent.
std::string ReadSetting(const std::string& application, const std::string& section, const std::string& key,
                        const std::string& defaultValue);
// False when the value could not be stored.
bool WriteSetting(const std::string& application, const std::string& section, const std::string& key,
                  const std::string& value);
