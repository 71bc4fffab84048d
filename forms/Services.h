#pragma once
// The platform services the windows rely on, each behind a small replaceable interface: message boxes,
// the event loop and its clock, the settings store, starting programs and files, and the read-only
// registry. The Qt layer installs real services; tests and formscript install the headless ones of
// Headless.h. Until something is installed the headless defaults answer.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class Form;

// Flags and results of message boxes.
inline constexpr int kOkExclamation = 48;
inline constexpr int kYesNoExclamation = 52;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Shows a modal box and returns the button pressed (1 OK, 6 Yes, 7 No).
    virtual int Show(const std::string& prompt, int flags, const std::string& title) = 0;
};

class EventLoopService {
  public:
    virtual ~EventLoopService() = default;
    // Lets windows repaint, take input and run due timers inside a long handler.
    virtual void ProcessPendingEvents() = 0;
    // A monotonic clock in seconds: a wait measured with it holds across midnight.
    virtual double MonotonicSeconds() = 0;
    // Seconds since local midnight.
    virtual double SecondsSinceMidnight() = 0;
    // Returns once the modal window hides or unloads.
    virtual void RunModal(Form& form) = 0;
};

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> Read(const std::string& application, const std::string& section,
                                            const std::string& key) = 0;
    // False when the value could not be stored.
    virtual bool Write(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& value) = 0;
};

enum class PictureLoad { Loaded, MissingFile, Failed };

class PlatformService {
  public:
    virtual ~PlatformService() = default;
    // Starts a program without a shell, its window shown normally. "calc.exe" means the desktop's
    // calculator. False when it could not be started.
    virtual bool RunProgram(const std::string& program) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual std::string ProgramFolder() = 0;
    // Checks that a picture file can be loaded; a missing file is told apart from other faults.
    virtual PictureLoad LoadPictureFile(const std::string& path) = 0;
};

// Registry values, read only. Keys are opened only for reading; a value is a Windows-1252 text.
class Registry {
  public:
    void SetValue(const std::string& root, const std::string& key, const std::string& valueName,
                  const std::string& value);
    void Clear() { values_.clear(); }
    bool KeyExists(const std::string& root, const std::string& key) const;
    std::optional<std::string> ReadValue(const std::string& root, const std::string& key,
                                         const std::string& valueName) const;

  private:
    std::map<std::string, std::map<std::string, std::string>> values_;  // "root\key" -> name -> value
};

inline constexpr const char* kLocalMachine = "HKEY_LOCAL_MACHINE";

MessageBoxService& MessageBoxes();
EventLoopService& EventLoop();
SettingsStore& Settings();
PlatformService& Platform();
Registry& TheRegistry();

// Installs a service; nullptr restores the headless default.
void InstallMessageBoxes(MessageBoxService* service);
void InstallEventLoop(EventLoopService* service);
void InstallSettings(SettingsStore* store);
void InstallPlatform(PlatformService* service);

}  // namespace forms
