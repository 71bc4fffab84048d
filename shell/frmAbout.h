#pragma once
// The about window: names the program and its edition, and starts the system-information tool where
// the registry names one.

#include <string>

#include "forms/Form.h"

class frmAbout : public forms::Form {
  public:
    frmAbout();

    forms::Image Image1{*this, "Image1"};
    forms::Label lblTitle{*this, "lblTitle"};
    forms::Label lblVersion{*this, "lblVersion"};
    forms::Label lblDescription{*this, "lblDescription"};
    forms::Label Label1{*this, "Label1"};
    forms::Label txtCompany{*this, "txtCompany"};
    forms::ControlArray<forms::Line> Line1{*this, "Line1", 2};
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton cmdOK{*this, "cmdOK"};
    forms::CommandButton cmdSysInfo{*this, "cmdSysInfo"};

    void Form_Load() override;
    void cmdOK_Click();
    void cmdSysInfo_Click();

  private:
    void StartSysInfo();
    bool FindSysInfoTool(std::string& path);
    bool GetKeyValue(const std::string& root, const std::string& keyName, const std::string& valueName,
                     std::string& result);
};
