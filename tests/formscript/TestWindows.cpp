// Test-only windows for formscript's own tests: a start window with a splash, a window with every kind of
// control, and a modal dialog. They are linked only into formscript_testwindow, never into the program.
#include <string>

#include "common/Messages.h"
#include "common/Settings.h"
#include "common/WindowOps.h"
#include "forms/Runtime.h"

namespace testwindows {

// The application name used for every setting this file reads or writes.
constexpr const char* kApplication = "Velk";

// Reads the setting, falling back to the default text, and parses it with std::stoi, which throws
// if the text does not begin with a number.
int StoredNumber(const std::string& section, const std::string& key, const std::string& defaultValue) {
    return std::stoi(ReadSetting(kApplication, section, key, defaultValue));
}

// Returns the answer constant of a Yes/No box, which callers compare against forms::kAnswerYes or
// forms::kAnswerNo.
int AskYesNo(const std::string& prompt, const std::string& title) {
    return ShowMessageBox(prompt, forms::kYesNoExclamation, title);
}

// The splash: its timer changes the label twice, one second apart, while the start window waits.
class frmSplash : public forms::Form {
  public:
    frmSplash() : Form("frmSplash"), lblProductName(*this, "lblProductName"), Timer1(*this, "Timer1") {
        SetCaption("Splash");
        lblProductName.SetCaption("Starting");
        Timer1.SetInterval(1000);
        Timer1.OnTimer([this] { Timer1_Timer(); });
    }
    // The first tick sets "Loading.", and the second sets "Loading.." and disables the timer, so
    // the caption stops changing after two ticks.
    void Timer1_Timer() {
        ++ticks_;
        lblProductName.SetCaption(ticks_ == 1 ? "Loading." : "Loading..");
        if (ticks_ == 2) Timer1.SetEnabled(false);
    }

    forms::Label lblProductName;
    forms::Timer Timer1;

  private:
    int ticks_ = 0;
};
FENROW_REGISTER_FORM(frmSplash);

// Declared ahead so that frmHome can declare cmdOpen_Click, which is defined once frmAllControls
// is complete.
class frmAllControls;

// The start window: placed from the settings, shows the splash for three seconds, counts its runs in the
// settings when it closes, and asks before it closes.
class frmHome : public forms::Form {
  public:
    frmHome()
        : Form("frmHome"),
          mnuFile(*this, "mnuFile", "&File"),
          mnuExit(*this, "mnuExit", "E&xit", &mnuFile),
          lblStatus(*this, "lblStatus"),
          cmdOpen(*this, "cmdOpen") {
        SetCaption("Test Home");
        cmdOpen.SetCaption("Open");
        mnuExit.OnClick([this] { mnuExit_Click(); });
        cmdOpen.OnClick([this] { cmdOpen_Click(); });
    }

    void Form_Load() override {
        // The position comes from the stored settings, with 3420 and 5000 used when nothing is
        // stored.
        SetTop(StoredNumber("Xpos", "Xpos", "3420"));
        SetLeft(StoredNumber("Ypos", "Ypos", "5000"));
        frmSplash& splash = TheForm<frmSplash>();
        ShowForm(splash);
        // The 3 s wait lets the splash's 1000 ms timer tick at 1 s and 2 s, so lblStatus is left
        // reading "Loading.." before the splash is unloaded.
        WaitSeconds(3);
        lblStatus.SetCaption(splash.lblProductName.Caption());
        UnloadForm(splash);
    }
    void Form_Unload(int& Cancel) override {
        // A No answer sets Cancel and returns before the run count is written, so a refused close
        // never counts as a run.
        if (AskYesNo("Quit Test Home?", "Test Home") == forms::kAnswerNo) {
            Cancel = 1;
            return;
        }
        // Runs defaults to 0, so the first close that goes through writes "1".
        WriteSetting(kApplication, "Reg", "Runs", std::to_string(StoredNumber("Reg", "Runs", "0") + 1));
    }
    void mnuExit_Click() { UnloadForm(*this); }
    void cmdOpen_Click();

    forms::Menu mnuFile;
    forms::Menu mnuExit;
    forms::Label lblStatus;
    forms::CommandButton cmdOpen;
};
FENROW_REGISTER_FORM(frmHome);

// A modal dialog: OK hides it for the caller to read, Cancel asks and unloads it.
class frmDialog : public forms::Form {
  public:
    frmDialog()
        : Form("frmDialog"), txtName(*this, "txtName"), cmdOK(*this, "cmdOK"), cmdCancel(*this, "cmdCancel") {
        SetCaption("Name");
        cmdOK.SetCaption("OK");
        cmdCancel.SetCaption("Cancel");
        // OK only hides the dialog, so a modal caller still finds it loaded and can read txtName.
        cmdOK.OnClick([this] { HideForm(*this); });
        cmdCancel.OnClick([this] { cmdCancel_Click(); });
    }
    void cmdCancel_Click() {
        // Only a Yes answer unloads the dialog; any other answer leaves it shown.
        if (AskYesNo("Discard the name?", "Name") == forms::kAnswerYes) UnloadForm(*this);
    }

    forms::TextBox txtName;
    forms::CommandButton cmdOK;
    forms::CommandButton cmdCancel;
};
FENROW_REGISTER_FORM(frmDialog);

class frmAllControls : public forms::Form {
  public:
    frmAllControls()
        : Form("frmAllControls"),
          mnuFile(*this, "mnuFile", "&File"),
          mnuDialog(*this, "mnuDialog", "&Dialog...", &mnuFile),
          lblTitle(*this, "lblTitle"),
          txtInput(*this, "txtInput"),
          txtAnswer(*this, "txtAnswer"),
          cmdCalc(*this, "cmdCalc"),
          cmdClear(*this, "cmdClear"),
          cmdHelp(*this, "cmdHelp"),
          cmdDisabled(*this, "cmdDisabled"),
          lblHidden(*this, "lblHidden"),
          chkDMS(*this, "chkDMS"),
          lblMode(*this, "lblMode"),
          optInch(*this, "optInch"),
          optMm(*this, "optMm"),
          Frame1(*this, "Frame1"),
          Option1(*this, "Option1", 3),
          lblSides(*this, "lblSides"),
          lstShapes(*this, "lstShapes"),
          lblPicked(*this, "lblPicked"),
          cboSize(*this, "cboSize"),
          popMode(*this, "popMode"),
          lblSize(*this, "lblSize"),
          txtPlaces(*this, "txtPlaces"),
          UpDown1(*this, "UpDown1"),
          Image1(*this, "Image1"),
          Line1(*this, "Line1"),
          cmdTimer(*this, "cmdTimer"),
          Timer1(*this, "Timer1"),
          lblTicks(*this, "lblTicks"),
          lblDialog(*this, "lblDialog") {
        // Design values are set before any handler is bound, so the design writes, such as
        // selecting optInch, run no handler of this window.
        SetDesignValues();
        BindHandlers();
    }

    void mnuDialog_Click() {
        frmDialog& dialog = TheForm<frmDialog>();
        ShowForm(dialog, ShowMode::Modal);
        // A dialog that is no longer loaded was closed through Cancel; otherwise its name is read
        // before this window unloads it.
        if (!forms::IsLoaded(&dialog)) {
            lblDialog.SetCaption("cancelled");
            return;
        }
        lblDialog.SetCaption(dialog.txtName.Text());
        UnloadForm(dialog);
    }
    void cmdCalc_Click() {
        // The answer repeats the input twice: once after a tab, and once on a second line after
        // "\r\n" and a Windows-1252 byte.
        txtAnswer.SetText("Dia.\t" + txtInput.Text() + "\r\n\xD8 " + txtInput.Text() + " in");
    }
    void cmdClear_Click() {
        // Any answer other than Yes leaves both boxes as they are.
        if (AskYesNo("Clear all entries?", "Clear") != forms::kAnswerYes) return;
        txtInput.SetText("");
        txtAnswer.SetText("");
    }
    void cmdHelp_Click() { ShowProgramMessage("Type a diameter,\r\nthen Calculate."); }
    void chkDMS_Click() { lblMode.SetCaption(chkDMS.Value() == 1 ? "dd.mmss" : "decimal"); }
    // Shows the caption of the clicked element, so index 2 of the captions "3", "4", "6" gives "6
    // sides".
    void Option1_Click(int index) { lblSides.SetCaption(Option1(index).Caption() + " sides"); }
    // The counter is raised before it is formatted, so the first click shows "Square 1" when
    // Square is picked.
    void lstShapes_Click() { lblPicked.SetCaption(lstShapes.Text() + " " + std::to_string(++listClicks_)); }
    void cboSize_Click() { lblSize.SetCaption("picked " + cboSize.Text()); }
    // A drop-down list that sets another list's index from code, which runs that list's Click.
    void popMode_Click() { cboSize.SetListIndex(popMode.ListIndex()); }
    // The timer is disabled at design, so it ticks only after this button is clicked.
    void cmdTimer_Click() { Timer1.SetEnabled(true); }
    void Timer1_Timer() { lblTicks.SetCaption(std::to_string(++ticks_)); }

    forms::Menu mnuFile;
    forms::Menu mnuDialog;
    forms::Label lblTitle;
    forms::TextBox txtInput;
    forms::TextBox txtAnswer;
    forms::CommandButton cmdCalc;
    forms::CommandButton cmdClear;
    forms::CommandButton cmdHelp;
    forms::CommandButton cmdDisabled;
    forms::Label lblHidden;
    forms::CheckBox chkDMS;
    forms::Label lblMode;
    forms::OptionButton optInch;
    forms::OptionButton optMm;
    forms::Frame Frame1;
    forms::ControlArray<forms::OptionButton> Option1;
    forms::Label lblSides;
    forms::ListBox lstShapes;
    forms::Label lblPicked;
    forms::ComboBox cboSize;
    forms::ComboBox popMode;
    forms::Label lblSize;
    forms::TextBox txtPlaces;
    forms::UpDown UpDown1;
    forms::Image Image1;
    forms::Line Line1;
    forms::CommandButton cmdTimer;
    forms::Timer Timer1;
    forms::Label lblTicks;
    forms::Label lblDialog;

  private:
    void SetDesignValues() {
        SetCaption("All Controls");
        lblTitle.SetCaption("Diameter");
        txtAnswer.SetMultiLine(true, forms::ScrollBars::Vertical);
        txtAnswer.SetLocked(true);
        cmdCalc.SetCaption("Calculate");
        cmdClear.SetCaption("Clear All");
        cmdHelp.SetCaption("Help");
        cmdDisabled.SetCaption("Disabled");
        cmdDisabled.SetEnabled(false);
        lblHidden.SetCaption("Hidden");
        lblHidden.SetVisible(false);
        chkDMS.SetCaption("DMS");
        lblMode.SetCaption("decimal");
        optInch.SetCaption("Inch");
        optInch.SetValue(true);
        optMm.SetCaption("mm");
        Frame1.SetCaption("Sides");
        const char* sides[] = {"3", "4", "6"};
        // Each element's Index() picks its caption from the three entries of sides, which assumes
        // the array was built with three elements, indices 0 to 2.
        for (const auto& option : Option1) {
            option->SetContainer(Frame1);
            option->SetCaption(sides[option->Index()]);
        }
        for (const char* shape : {"Square", "Circle", "Hexagon"}) lstShapes.AddItem(shape);
        for (const char* size : {"1/4", "3/8", "1/2"}) cboSize.AddItem(size);
        popMode.SetStyle(forms::ComboStyle::DropDownList);
        for (const char* mode : {"Drill", "Tap", "Ream"}) popMode.AddItem(mode);
        UpDown1.Bind(txtPlaces);
        UpDown1.SetRange(0, 6);
        // A starting value of 4 lies inside the 0 to 6 range set just before.
        UpDown1.SetValue(4);
        Image1.SetPicture("trig_right.svg");
        Line1.SetPoints(45, 45, 4000, 45);
        cmdTimer.SetCaption("Timer");
        Timer1.SetInterval(500);
        Timer1.SetEnabled(false);
        lblTicks.SetCaption("0");
    }
    void BindHandlers() {
        mnuDialog.OnClick([this] { mnuDialog_Click(); });
        cmdCalc.OnClick([this] { cmdCalc_Click(); });
        cmdClear.OnClick([this] { cmdClear_Click(); });
        cmdHelp.OnClick([this] { cmdHelp_Click(); });
        chkDMS.OnClick([this] { chkDMS_Click(); });
        Option1.OnClick([this](int index) { Option1_Click(index); });
        lstShapes.OnClick([this] { lstShapes_Click(); });
        cboSize.OnClick([this] { cboSize_Click(); });
        popMode.OnClick([this] { popMode_Click(); });
        cmdTimer.OnClick([this] { cmdTimer_Click(); });
        Timer1.OnTimer([this] { Timer1_Timer(); });
    }

    // These counters persist for the life of the window instance and start again at 0 when it is
    // loaded afresh.
    int listClicks_ = 0;
    int ticks_ = 0;
};
FENROW_REGISTER_FORM(frmAllControls);

// This is defined here because it needs frmAllControls complete, which frmHome's class body comes
// before.
void frmHome::cmdOpen_Click() {
    ShowForm(TheForm<frmAllControls>());
}

}  // namespace testwindows
