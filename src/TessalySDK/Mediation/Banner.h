#pragma once

#include "TessalySDK/Mediation/PlacedFormat.h"

#include <span>

namespace TessalySDK {

// The banner format. It remembers its position while it is hidden.
class Banner : public PlacedFormat {
public:
    Banner() : PlacedFormat(AdFormat::Banner) {}

    void InitializeBannerAds(std::span<const BannerPlacement> placements, AdScreenPosition defaultPosition);
    void ShowBanner(bool isEnable);
    void ShowBannerAtPosition(AdScreenPosition position);
    void HideAllBanners() const { HideAll(); }

private:
    void OnAdEvent(const AdEvent& event) override;

    AdScreenPosition _currentVisiblePosition = AdScreenPosition::TopLeft;
    bool _isBannerVisible = false;
};

} // namespace TessalySDK
