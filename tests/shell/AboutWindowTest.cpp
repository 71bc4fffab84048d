// The about window: its texts, its buttons, and where it finds the system-information tool.

#include <optional>
#include <string>
#include <vector>

#include "common/WindowOps.h"
#include "forms/Services.h"
#include "shell/ProductTexts.h"
#include "shell/frmAbout.h"
#include "tests/shell/ShellTest.h"

namespace {

// The one message a System Info click shows, whichever way the lookup failed.
const std::string kUnavailable = "System Information Is Unavailable At This Time";
const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

class AboutWindowTest : public ShellTest {
  protected:
    // Each call starts the program afresh and opens the about window from its menu, so the loop
    // below closes the program after every row.
    frmAbout& OpenAbout() {
        StartProgram().mnuAbout.UserClick();
        return TheForm<frmAbout>();
    }
};

TEST_F(AboutWindowTest, NamesTheProgramAndWritesTheLegalNoticeWhenItLoads) {
    frmAbout& about = OpenAbout();
    EXPECT_EQ(about.Caption(), "About Fenrow\x99");
    EXPECT_EQ(about.lblTitle.Caption(), kProductAndVersion);
    EXPECT_EQ(about.txtCompany.Caption(), kLegalNotice);
    EXPECT_EQ(about.cmdOK.Caption(), "OK");
    EXPECT_EQ(about.cmdSysInfo.Caption(), "&System Info...");
    EXPECT_EQ(about.Line1.Count(), 2);
}

TEST_F(AboutWindowTest, EnterAndEscapeBothPressOkWhichClosesTheWindow) {
    frmAbout& about = OpenAbout();
    EXPECT_TRUE(about.cmdOK.Default());
    EXPECT_TRUE(about.cmdOK.Cancel());
    // After OK only the main window is left loaded.
    about.cmdOK.UserClick();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"frmHome"});
}

TEST_F(AboutWindowTest, SystemInfoStartsOnlyAnExistingFileTheRegistryNamesByItsFullPath) {
    struct Case {
        const char* why;
        std::optional<std::string> toolPath;    // value "PATH" of the tool's key
        std::optional<std::string> toolFolder;  // value "MSINFO" of the folder key
        std::vector<std::string> files;
        std::optional<std::string> started;  // none: the message instead
    };
    // The rows set these rules. A PATH value is tried alone, even when its file is missing.
    // Without it, MSINFO32.EXE in the folder value is tried, with or without a trailing separator.
    // Bare names, relative folders and empty values give the message. A stored trailing zero is
    // dropped, and a 1025-character value lies beyond the read buffer.
    const Case kCases[] = {
        {"the full path comes first; the folder is not looked at",
         "/opt/sysinfo/bin/sysinfo",
         "/opt/other",
         {"/opt/sysinfo/bin/sysinfo", "/opt/other/MSINFO32.EXE"},
         "/opt/sysinfo/bin/sysinfo"},
        {"without a full path, the tool in the registered folder",
         std::nullopt,
         "/opt/sysinfo",
         {"/opt/sysinfo/MSINFO32.EXE"},
         "/opt/sysinfo/MSINFO32.EXE"},
        {"a folder with a trailing separator",
         std::nullopt,
         "/opt/sysinfo/",
         {"/opt/sysinfo/MSINFO32.EXE"},
         "/opt/sysinfo/MSINFO32.EXE"},
        {"the registered folder does not hold the tool", std::nullopt, "/opt/sysinfo", {}, std::nullopt},
        {"nothing registered", std::nullopt, std::nullopt, {"/opt/sysinfo/MSINFO32.EXE"}, std::nullopt},
        {"the registered file is missing; the folder is not tried",
         "/opt/sysinfo/gone",
         "/opt/sysinfo",
         {"/opt/sysinfo/MSINFO32.EXE"},
         std::nullopt},
        {"a bare name would be looked up on the search path",
         "sysinfo",
         std::nullopt,
         {"sysinfo"},
         std::nullopt},
        {"a relative folder", std::nullopt, "opt/sysinfo", {"opt/sysinfo/MSINFO32.EXE"}, std::nullopt},
        {"an empty path names no file", "", "/opt/sysinfo", {"/opt/sysinfo/MSINFO32.EXE"}, std::nullopt},
        {"an empty folder does not mean the root folder", std::nullopt, "", {"/MSINFO32.EXE"}, std::nullopt},
        {"a stored terminating zero is not part of the path",
         std::string("/opt/s\0", 7),
         std::nullopt,
         {"/opt/s"},
         "/opt/s"},
        {"a value beyond the read buffer is unreadable",
         std::string(1025, '/'),
         std::nullopt,
         {std::string(1025, '/')},
         std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Every row gets its own recording platform and a cleared registry, and the fixture's
        // platform is put back at the row's end.
        forms::RecordingPlatform machine;
        forms::InstallPlatform(&machine);
        forms::TheRegistry().Clear();
        if (c.toolPath) forms::TheRegistry().SetValue(forms::kLocalMachine, kToolKey, "PATH", *c.toolPath);
        if (c.toolFolder)
            forms::TheRegistry().SetValue(forms::kLocalMachine, kFolderKey, "MSINFO", *c.toolFolder);
        // Each listed file both exists and may be started, so a row can fail only through the
        // lookup; a file that exists but cannot start is the next test's case.
        for (const std::string& file : c.files) {
            machine.AddFile(file);
            machine.AllowProgram(file);
        }
        boxes.ClearShown();

        OpenAbout().cmdSysInfo.UserClick();

        if (c.started) {
            EXPECT_EQ(machine.Started(), std::vector<std::string>{*c.started});
            EXPECT_TRUE(boxes.Shown().empty());
        } else {
            EXPECT_TRUE(machine.Started().empty());
            EXPECT_EQ(Prompts(), std::vector<std::string>{kUnavailable});
        }
        EXPECT_NE(LoadedWindow("frmAbout"), nullptr) << "the about window stays open";
        CloseProgram();
        forms::InstallPlatform(&platform);
    }
}

// Here the file exists on the fixture's platform but is never allowed to run. Starting it fails,
// and the same message appears in a box titled Program Message.
TEST_F(AboutWindowTest, AToolThatFailsToStartIsReportedAsUnavailable) {
    forms::TheRegistry().SetValue(forms::kLocalMachine, kToolKey, "PATH", "/opt/sysinfo/tool");
    platform.AddFile("/opt/sysinfo/tool");  // there, but not startable

    OpenAbout().cmdSysInfo.UserClick();

    EXPECT_EQ(Prompts(), std::vector<std::string>{kUnavailable});
    EXPECT_EQ(boxes.Shown().back().title, "Program Message");
}

}  // namespace
