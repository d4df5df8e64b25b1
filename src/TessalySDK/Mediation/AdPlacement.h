#pragma once

#include "TessalySDK/Providers/AdScreenPosition.h"

#include <string>

namespace TessalySDK {

// The ad unit that fills one position on the screen.
struct AdPlacement {
    AdScreenPosition position = AdScreenPosition::TopLeft;
    std::string androidAdUnitId;
    std::string iosAdUnitId;

    // The same on every platform.
    const std::string& AdUnitId() const { return androidAdUnitId; }
};

struct BannerPlacement : AdPlacement {
    bool isAdaptive = true;
};

using MrecPlacement = AdPlacement;

} // namespace TessalySDK
