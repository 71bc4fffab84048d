#pragma once
// The drill for a tapped hole: the tap's diameter less the thread depth that the percentage of full
// thread takes, for cutting and forming taps, inch or metric. Numbered machine-screw taps stand for
// the diameter 0.06 + 0.013 * N inches.

#include <string>

#include "common/ShopAnswer.h"

enum TapType { kCuttingTap = 0, kFormingTap };

// What the tap window holds when Calculate is pressed.
struct TapEntries {
    std::string pitch;    // threads per inch, or the pitch in millimetres of a metric tap
    std::string tapSize;  // the tap diameter, or the tap number
    std::string percent;  // percentage of full thread as typed: 75 means 75 %
    bool metric = false;
    bool tapNumber = false;
    int tapType = -1;  // the list's selected index; -1 for none
};

// The answer box's text (inches, then millimetres in brackets), or the message that refuses it.
ShopAnswer TapDrillAnswer(const TapEntries& entries);
