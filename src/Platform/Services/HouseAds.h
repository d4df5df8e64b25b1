#pragma once

#include "Platform/Services/AdOverlay.h"
#include "Platform/Services/HouseAd.h"
#include "TessalySDK/Providers/MediationProvider.h"

#include <functional>
#include <vector>

namespace Platform {

// What the two house-ad providers share: the designers' ads, taken in turn, and the one screen to cover with them.
class HouseAds {
public:
    static constexpr const char* NETWORK_NAME = "House";

    // How a load goes, in real time.
    float loadSeconds = 0.3f;
    bool hasFill = true;

    static TessalySDK::AdError NoFill() { return {1, NETWORK_NAME, "No fill"}; }
    static TessalySDK::AdError CannotShow() { return {2, NETWORK_NAME, "The ad is spent, or another is showing"}; }

    // Reads the ads unless that has been done. Throws ContentError.
    void Prepare();
    const HouseAd& Next();
    void Load(std::function<void(bool filled)> done) const;

    // Pauses the game under the next ad, and returns that ad. It runs again by the time `onClosed` is called.
    const HouseAd& ShowFullScreen(bool isRewarded, AdOverlay::OnClosed onClosed);
    // True too while the game is being told of that pause and of its end.
    bool IsFullScreenShowing() const { return _isFullScreenShowing; }

private:
    std::vector<HouseAd> _ads;
    std::size_t _shownCount = 0;
    bool _isFullScreenShowing = false;
};

} // namespace Platform
