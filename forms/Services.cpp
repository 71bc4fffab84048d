/*
 * Holds one built-in headless instance of each service plus a pointer to the service currently in
 * use. The accessors dereference those pointers, and the Install functions repoint them, with
 * nullptr going back to the built-in one. The registry is not replaceable: it is an in-memory
 * two-level map keyed by "root\key" and then by value name.
 */
#include "forms/Services.h"

#include "forms/Headless.h"

namespace forms {
namespace {

// The defaults are declared before the pointers, so members initialise in order and the pointers
// take addresses of objects already built.
struct Installed {
    RecordingMessageBoxes defaultBoxes;
    ManualEventLoop defaultLoop;
    MemorySettings defaultSettings;
    RecordingPlatform defaultPlatform;
    Registry registry;
    MessageBoxService* boxes = &defaultBoxes;
    EventLoopService* loop = &defaultLoop;
    SettingsStore* settings = &defaultSettings;
    PlatformService* platform = &defaultPlatform;
};

Installed& Services() {
    // Built on first use and kept for the program's life, so the defaults keep queued answers and
    // stored values between uses.
    static Installed installed;
    return installed;
}

std::string KeyPath(const std::string& root, const std::string& key) {
    return root + "\\" + key;
}

}  // namespace

void Registry::SetValue(const std::string& root, const std::string& key, const std::string& valueName,
                        const std::string& value) {
    // operator[] creates the key entry, so KeyExists becomes true after any SetValue under it;
    // setting the same name again replaces the value.
    values_[KeyPath(root, key)][valueName] = value;
}

bool Registry::KeyExists(const std::string& root, const std::string& key) const {
    return values_.count(KeyPath(root, key)) > 0;
}

std::optional<std::string> Registry::ReadValue(const std::string& root, const std::string& key,
                                               const std::string& valueName) const {
    // A missing key and a missing value both give nullopt; only KeyExists tells them apart.
    auto keyFound = values_.find(KeyPath(root, key));
    if (keyFound == values_.end()) return std::nullopt;
    auto valueFound = keyFound->second.find(valueName);
    if (valueFound == keyFound->second.end()) return std::nullopt;
    return valueFound->second;
}

MessageBoxService& MessageBoxes() {
    // The installed object is not owned and must outlive its installation.
    return *Services().boxes;
}
EventLoopService& EventLoop() {
    return *Services().loop;
}
SettingsStore& Settings() {
    return *Services().settings;
}
PlatformService& Platform() {
    return *Services().platform;
}
Registry& TheRegistry() {
    return Services().registry;
}

void InstallMessageBoxes(MessageBoxService* service) {
    // nullptr falls back to the built-in default rather than leaving a null pointer for
    // MessageBoxes() to dereference.
    Services().boxes = service != nullptr ? service : &Services().defaultBoxes;
}
void InstallEventLoop(EventLoopService* service) {
    Services().loop = service != nullptr ? service : &Services().defaultLoop;
}
void InstallSettings(SettingsStore* store) {
    Services().settings = store != nullptr ? store : &Services().defaultSettings;
}
void InstallPlatform(PlatformService* service) {
    Services().platform = service != nullptr ? service : &Services().defaultPlatform;
}

}  // namespace forms
