#include "shell/ProductTexts.h"

// The build passes the project's version in, so the texts never fall behind a release.
const std::string kProductAndVersion = kProductName + " Version " FENROW_VERSION;
const std::string kLegalNotice =
    "Copyright \xA9 2026 the " + kProductName + " developers. All rights reserved.";
const std::string kEditionsLine = kProductName + " Desktop Edition and Shop Floor Edition";
