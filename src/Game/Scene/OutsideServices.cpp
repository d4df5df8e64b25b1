/*
 * Creates the service layer from ads.json and connects it to the game through three callbacks,
 * then adds the attribution timer and the GameManager. The callbacks look up UIManager and
 * GameManager when they are called, which matters because the GameManager is added only after
 * them.
 */
#include "Game/Scene/OutsideServices.h"

#include "Game/Gameplay/AppsFlyerTimer.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/UI/Popups/AdBreak_Popup.h"
#include "Game/UI/Popups/NoAdsAvailable_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/GameOptions.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/ServiceLayer.h"

namespace {

// Returns false if no popup appeared. In that case onHidden is dropped and will never run, so the
// caller has to carry on by itself.
bool ShowAdBreakNotice(Action onHidden) {
    const Ref<AdBreak_Popup> notice = UIManager::Instance()->ShowPopup<AdBreak_Popup>(true);
    if (notice)
        notice->Setup(std::move(onHidden));
    return static_cast<bool>(notice);
}

} // namespace

void BuildOutsideServices(Object& root, const Providers& providers) {
    Object& services = root.AddChild("OutsideServices");
    BuildServiceLayer(services, providers, ContentValue::Load("ads.json")).game = {
        .showAdBreakNotice = ShowAdBreakNotice,
        .showNoAdNotice = [] { UIManager::Instance()->ShowPopup<NoAdsAvailable_Popup>(true); },
        .isNoAds = [] { return GameManager::Instance->noAds; },
    };
    services.AddChild("AppsFlyerTimer").Add<AppsFlyerTimer>();

    const GameOptions& options = GameOptions::Current();
    auto& manager = services.AddChild("GameManager").Add<GameManager>(options.probeUrl, options.simulateOffline);
    manager.noAds = options.noAds;
    manager.isCheckInternet = !options.noInternetCheck;
}
