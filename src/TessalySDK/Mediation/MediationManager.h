#pragma once

#include "Engine/Scene/Signal.h"
#include "TessalySDK/Mediation/AdPlacement.h"
#include "TessalySDK/Providers/AnalyticsProvider.h"
#include "TessalySDK/TY_Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class ContentValue;
}

namespace TessalySDK {

class Banner;
class Interstitials;
class Mrec;
class Rewarded;
struct AdInfo;

using AdCallback = std::function<void(bool success)>;

// The game's one door to interstitial, rewarded, banner and MREC ads. It starts the formats, applies the remote
// switches before every show and reports the revenue. Every call is safe before the ads have started.
class MediationManager : public TY_Singleton<MediationManager> {
public:
    // What the facade needs of the game.
    struct GameHooks {
        // Opens the ad-break notice, which calls `onHidden` when it has gone. False when it could not be opened.
        std::function<bool(std::function<void()> onHidden)> showAdBreakNotice;
        std::function<void()> showNoAdNotice;
        // The developer switch that gives rewards away.
        std::function<bool()> isNoAds;
    };

    // Raised when IsShowingAds changes. Its `false` is the only news of a rewarded ad that was closed early.
    static inline Engine::PerRun<Engine::Signal<bool>> OnAdsStateChange;

    GameHooks game;
    bool showAdBreakPopup = true;

    static bool IsShowingAds() { return *s_isShowingAds; }
    static bool IsInitialize() { return *s_isInitialize; }
    static void ToggleIsShowingAds(bool isShowing);

    // Takes the designers' values.
    void Configure(const Engine::ContentValue& settings);
    void InitializeMediation();
    void ReloadAllAds();

    bool IsInterReady() const;
    void ResetInterTimer();
    // Calls back with true when an interstitial was shown and closed, else with false.
    void ShowInterstitials(Engine::Owner owner = {}, AdCallback callBack = {});
    // Calls back with true for an earned reward, with false when there is no ad, and not at all for an ad that
    // was closed early.
    void ShowRewarded(Engine::Owner owner, AdCallback callBack);

    void ShowBanner(bool isEnable);
    void UpdateBannerPosition(AdScreenPosition newPosition);
    void ShowMrec(bool isEnable);
    void UpdateMrecPosition(AdScreenPosition newPosition, const std::function<void()>& callback = {});

    // The waterfalls, as the remote switches have them now.
    std::vector<std::string> INTERSTITIAL_ID() const;
    std::vector<std::string> REWARDED_ID() const;

    bool IsAdaptiveBanner() const { return _isAdaptiveBanner; }
    AdScreenPosition DefaultBannerPosition() const { return _defaultBannerPosition; }
    AdScreenPosition MrectPosition() const { return _defaultMrectPosition; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnProviderInitialized();
    void InitAdsFormat();
    void ShowAdBreakAndThenAd(const AdCallback& callBack);
    void ShowInterstitialNow(const AdCallback& callBack);
    void OnRevenuePaid(const AdInfo& ad);
    void SendPendingImpressions();

    static inline Engine::PerRun<bool> s_isShowingAds;
    static inline Engine::PerRun<bool> s_isInitialize;

    std::vector<EventParameters> _listTempImpressionData;
    Engine::Ref<Interstitials> _interAd;
    Engine::Ref<Rewarded> _rewardAd;
    Engine::Ref<Banner> _bannerAd;
    Engine::Ref<Mrec> _mrecAd;
    bool _isDebug = false;
    std::vector<std::string> _iNTERSTITIAL_ANDROID_ID;
    std::vector<std::string> _iNTERSTITIAL_IOS_ID;
    std::vector<std::string> _rEWARDED_ANDROID_ID;
    std::vector<std::string> _rEWARDED_IOS_ID;
    std::vector<BannerPlacement> _bannerPlacements;
    bool _isAdaptiveBanner = true;
    AdScreenPosition _defaultBannerPosition = AdScreenPosition::BottomCenter;
    std::vector<MrecPlacement> _mrecPlacements;
    AdScreenPosition _defaultMrectPosition = AdScreenPosition::BottomCenter;
    Engine::Vec2 _lastScreenSize;
};

} // namespace TessalySDK
