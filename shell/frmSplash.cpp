/*
 * Builds the borderless white splash window, with the logo and a bold red centred caption, and on
 * a timer tick steps that caption from the product name through the legal notice to the editions
 * line.
 */
#include "shell/frmSplash.h"

#include "common/WindowOps.h"
#include "forms/Runtime.h"
#include "shell/ProductTexts.h"

bool gSplashDone = false;

frmSplash::frmSplash() : Form("frmSplash") {
    SetBorderStyle(forms::BorderStyle::None);
    SetStartUpPosition(forms::StartPosition::CenterScreen);
    SetShowInTaskbar(false);
    SetBackColor(forms::kWhite);
    SetClientSize(5910, 3240);
    SetIcon("fenrow.svg");

    Image1.SetPicture("fenrow.svg");
    Image1.Move(2460, 360, 990, 960);

    lblProductName.SetCaption(kProductAndVersion);
    lblProductName.SetFont({.name = "Arial", .points = 15.75, .bold = true});
    lblProductName.SetForeColor(forms::kRed);
    lblProductName.SetBackColor(forms::kWhite);
    lblProductName.SetTransparent(false);
    lblProductName.SetAlignment(forms::Alignment::Center);
    lblProductName.Move(120, 1560, 5670, 1320);

    Timer1.SetInterval(5);
    Timer1.OnTimer([this] { Timer1_Timer(); });
}

// The whole sequence runs inside one tick: three one-second waits, with the caption changed after
// the first two, and the flag set only after the last wait.
void frmSplash::Timer1_Timer() {
    if (gSplashDone) return;
    WaitSeconds(1);
    lblProductName.SetCaption(kLegalNotice);
    WaitSeconds(1);
    lblProductName.SetCaption(kEditionsLine);
    WaitSeconds(1);
    gSplashDone = true;
}

FENROW_REGISTER_FORM(frmSplash);
