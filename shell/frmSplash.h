#pragma once
// The splash window: shown by the home window's start-up for three seconds, while its timer walks the
// caption through the product name, the legal notice and the editions line.

#include "forms/Form.h"

// Set once the caption sequence has run; later ticks then do nothing, so it runs once per program run.
extern bool gSplashDone;

class frmSplash : public forms::Form {
  public:
    frmSplash();

    forms::Image Image1{*this, "Image1"};
    forms::Label lblProductName{*this, "lblProductName"};
    forms::Timer Timer1{*this, "Timer1"};

    void Timer1_Timer();
};
