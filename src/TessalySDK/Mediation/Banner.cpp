/*
 * Keeps one provider banner per configured screen position and wants at most one of them on
 * screen. InitializeBannerAds must come first: it starts the format and creates the views hidden,
 * so nothing appears until a show call. The show calls set the current position and the visible
 * flag, and a later Loaded event reads both to decide whether its banner comes up. Without
 * placements the format is not started and the show calls return at once.
 */
#include "TessalySDK/Mediation/Banner.h"

#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/TY_Utils.h"

namespace TessalySDK {

namespace {

constexpr Engine::Color BACKGROUND{0.5f, 0.5f, 0.5f};

void CreateBanner(const BannerPlacement& placement) {
    MediationProvider& provider = GetProviders().mediation;
    const std::string& id = placement.AdUnitId();
    provider.CreateBanner(id, placement.position, placement.isAdaptive);
    provider.SetUnitParameter(AdFormat::Banner, id, "adaptive_banner", placement.isAdaptive ? "true" : "false");
    provider.SetBannerBackground(id, BACKGROUND);
    // Hidden last, so the new banner stays off the screen until it is asked for.
    provider.Hide(AdFormat::Banner, id);
    TY_Utils::Info("Banner Created for: {} (ID: {})", NameOf(placement.position), id);
}

} // namespace

void Banner::InitializeBannerAds(std::span<const BannerPlacement> placements, AdScreenPosition defaultPosition) {
    _currentVisiblePosition = defaultPosition;
    if (placements.empty()) {
        TY_Utils::Warning("Initialize BannerAds Failed: No placements configured.");
        return;
    }
    Start();
    // The first row for a position wins: with TopLeft/a and then TopLeft/b, the second finds a
    // view at TopLeft and is skipped.
    for (const BannerPlacement& placement : placements) {
        if (placement.AdUnitId().empty())
            TY_Utils::Warning("Skipping Banner init for position {} due to empty ID.", NameOf(placement.position));
        else if (ViewAt(placement.position))
            TY_Utils::Warning("Duplicate Banner position: {}. Skipping.", NameOf(placement.position));
        else if (AddView(placement))
            CreateBanner(placement);
    }
    TY_Utils::Info("Initialize BannerAds Completed");
}

void Banner::ShowBanner(bool isEnable) {
    if (!IsStarted())
        return;
    _isBannerVisible = isEnable;
    if (isEnable)
        ShowBannerAtPosition(_currentVisiblePosition);
    else
        HideAllBanners();
}

void Banner::ShowBannerAtPosition(AdScreenPosition position) {
    if (!IsStarted())
        return;
    const AdView* view = ViewAt(position);
    if (!view) {
        TY_Utils::Warning("ShowBannerAtPosition FAILED: No banner configured for {}", NameOf(position));
        return;
    }
    // Reached only for a configured position, so a failed request leaves the remembered one as it
    // was.
    _currentVisiblePosition = position;
    _isBannerVisible = true;
    ShowOnly(*view);
}

void Banner::OnAdEvent(const AdEvent& event) {
    if (event.kind == AdEvent::Kind::LoadFailed) {
        TY_Utils::Error("Banner failed to load: {}", event.ad.adUnitId);
        TY_Utils::Error("Error Code: {} | Message: {}", event.error.code, event.error.message);
    } else if (AdView* view = ViewOf(event.ad.adUnitId); view && event.kind == AdEvent::Kind::Loaded) {
        view->isLoaded = true;
        // A banner that was asked for before it had loaded gets its show here.
        if (_isBannerVisible && view->position == _currentVisiblePosition)
            ShowOnly(*view);
    }
}

} // namespace TessalySDK
