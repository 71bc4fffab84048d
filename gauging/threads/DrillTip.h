#pragma once
// The length a drill's conical point adds beyond its tip flat, along the axis from the full diameter
// down to the flat; the full point length when the flat is empty or 0.

#include <string>

#include "common/ShopAnswer.h"

ShopAnswer DrillTipCompensation(const std::string& diameter, const std::string& angle,
                                const std::string& flat);
