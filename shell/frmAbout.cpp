#include "shell/frmAbout.h"

#include <filesystem>

#include "common/Messages.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "forms/Services.h"
#include "shell/ProductTexts.h"

namespace {

const std::string kSysInfoUnavailable = "System Information Is Unavailable At This Time";
const std::string kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kSysInfoPathValue = "PATH";
const std::string kSysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kSysInfoFolderValue = "MSINFO";
const std::string kSysInfoFileName = "MSINFO32.EXE";
// A value that does not fit the read buffer counts as unreadable.
constexpr std::size_t kValueBufferBytes = 1024;

const std::string kPlatformLine = "For Linux Desktops";
const std::string kOtherEdition = "A Shop Floor Edition of " + kProductName + " is also available.";
const std::string kContactLine = "Questions? Ask the " + kProductName + " developers.";
const std::string kLegalWarning =
    "Warning: " + kProductName +
    " is protected by copyright. Copying or distributing it, in whole or in part, without the permission of "
    "its rights holders is not allowed.";

// Only a full path is started, and only as that exact file: never a name looked up on the search path.
bool IsAbsolutePath(const std::string& path) {
    return std::filesystem::path(path).is_absolute();
}

}  // namespace

frmAbout::frmAbout() : Form("frmAbout") {
    SetCaption("About " + kProductName);
    SetIcon("fenrow.svg");
    SetBorderStyle(forms::BorderStyle::FixedDialog);
    SetStartUpPosition(forms::StartPosition::CenterScreen);
    SetShowInTaskbar(false);
    SetClientSize(5730, 3555);

    const forms::Font heading{.name = "Arial", .points = 12, .bold = true};
    Image1.SetPicture("fenrow.svg");
    Image1.Move(240, 240, 540, 540);
    lblTitle.SetCaption(kProductAndVersion);
    lblTitle.SetFont(heading);
    lblTitle.Move(1050, 240, 4440, 360);
    lblVersion.SetCaption(kPlatformLine);
    lblVersion.SetFont(heading);
    lblVersion.Move(1050, 630, 4440, 360);
    lblDescription.SetCaption(kOtherEdition);
    lblDescription.SetFont({.name = "Arial", .points = 8.25});
    lblDescription.Move(1050, 1080, 4440, 255);
    Label1.SetCaption(kContactLine);
    Label1.Move(1050, 1380, 4440, 255);
    txtCompany.Move(1050, 1680, 4440, 450);

    // Two lines a pixel apart draw one etched separator.
    Line1(0).SetPoints(240, 2280, 5490, 2280);
    Line1(0).SetBorderColor(forms::kButtonShadowColor);
    Line1(1).SetPoints(240, 2295, 5490, 2295);
    Line1(1).SetBorderColor(forms::k3DHighlightColor);

    Text1.SetMultiLine(true, forms::ScrollBars::Vertical);
    Text1.SetText(kLegalWarning);
    Text1.Move(240, 2430, 3780, 930);
    cmdOK.SetCaption("OK");
    cmdOK.SetDefault(true);
    cmdOK.SetCancel(true);
    cmdOK.Move(4170, 2430, 1320, 375);
    cmdSysInfo.SetCaption("&System Info...");
    cmdSysInfo.Move(4170, 2985, 1320, 375);

    // The keyboard starts on OK, so Enter closes the window at once instead of going into the warning.
    forms::Control* tabOrder[] = {&cmdOK, &cmdSysInfo, &Text1};
    int tabIndex = 0;
    for (forms::Control* control : tabOrder) control->SetTabIndex(tabIndex++);

    cmdOK.OnClick([this] { cmdOK_Click(); });
    cmdSysInfo.OnClick([this] { cmdSysInfo_Click(); });
}

void frmAbout::Form_Load() {
    txtCompany.SetCaption(kLegalNotice);
}

void frmAbout::cmdOK_Click() {
    UnloadForm(*this);
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    std::string path;
    if (FindSysInfoTool(path) && IsAbsolutePath(path) && FileExists(path) && RunProgram(path)) return;
    ShowProgramMessage(kSysInfoUnavailable);
}

// The tool's full file name, or else the folder it was installed in.
bool frmAbout::FindSysInfoTool(std::string& path) {
    if (GetKeyValue(forms::kLocalMachine, kSysInfoPathKey, kSysInfoPathValue, path)) return true;
    if (!GetKeyValue(forms::kLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, path)) return false;
    const std::string file = (std::filesystem::path(path) / kSysInfoFileName).string();
    if (!IsAbsolutePath(path) || !FileExists(file)) return false;
    path = file;
    return true;
}

// Reads a registry text value; the registry is only ever read, never written.
bool frmAbout::GetKeyValue(const std::string& root, const std::string& keyName, const std::string& valueName,
                           std::string& result) {
    result.clear();
    const auto value = forms::TheRegistry().ReadValue(root, keyName, valueName);
    if (!value || value->size() > kValueBufferBytes) return false;
    result = *value;
    if (!result.empty() && result.back() == '\0') result.pop_back();
    return true;
}

FENROW_REGISTER_FORM(frmAbout);
