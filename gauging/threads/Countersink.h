#pragma once
// A countersink: of its included angle, the diameter at its top and the depth from that diameter to
// the point, any two give the third.

#include <string>

#include "common/ShopAnswer.h"

// The window's three boxes, each holding a value or the empty text.
struct CountersinkEntries {
    std::string angle;
    std::string diameter;
    std::string depth;
};

enum CountersinkBox { kAngleBox, kDiameterBox, kDepthBox };

// The value for the empty box, or the message that refuses the entries. askAgain: the user filled the
// wrong number of boxes and is sent back to the diameter.
struct CountersinkAnswer {
    ShopAnswer answer;
    CountersinkBox emptyBox = kDepthBox;
    bool askAgain = false;
};
CountersinkAnswer SolveCountersink(const CountersinkEntries& entries);
