/*
 * Starts the outside services as a chain in which each step opens the next: Firebase, the app-open
 * provider, consent, and finally mediation and app-open ads. Beside it runs a loop that polls the
 * network, raises the disconnect popup and refreshes remote data and ads after an outage. A
 * simulated outage ends the chain after Firebase and makes both network checks fail.
 */
#include "Game/Gameplay/GameManager.h"

#include "Game/UI/Popups/Disconnect_Popup.h"
#include "Game/UI/UIManager.h"
#include "TessalySDK/Manager/AppOpenAdManager.h"
#include "TessalySDK/Manager/FirebaseManager.h"
#include "TessalySDK/Manager/UMPManager.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/Providers/Providers.h"

namespace {
constexpr int TARGET_FRAME_RATE = 60;
}

GameManager::GameManager(std::string pingUrl, bool simulateOffline)
    : _simulateOffline(simulateOffline), _pingUrl(std::move(pingUrl)) {}

void GameManager::OnCreate() {
    if (!Scene::ClaimInstance(Instance, *this))
        return;
    App::SetTargetFrameRate(TARGET_FRAME_RATE);
    App::SetVerticalSync(false);
}

void GameManager::OnFirstFrame() {
    StartRoutine(StartServices());
}

Routine GameManager::StartServices() {
    if (noAds) {
        Log::Info("GameManager: hienQC = false, init UMP, AOA, Mediation but ads no longer showing.");
        co_return;
    }
    FirebaseManager::Instance()->InitializeFirebase();
    // Keeps the network loop, which may call FetchRemoteData, from starting before Firebase is
    // ready.
    co_await Until{&FirebaseManager::IsReady};
    if (isCheckInternet)
        StartRoutine(InternetCheckLoop());
    if (!_simulateOffline)
        GetProviders().appOpen.Initialize(MainThread::Marshal(*this, [this] { AskForConsent(); }));
}

void GameManager::AskForConsent() {
    Log::Info("GameManager: Mobile Ads initialized.");
    UMPManager::Instance->InitUMP(WhileAlive(*this, [this] { StartAds(); }),
                                  WhileAlive(*this, [this] { _consentFreeze.Hold(); }),
                                  WhileAlive(*this, [this] { _consentFreeze.Release(); }));
}

void GameManager::StartAds() {
    MediationManager::Instance()->InitializeMediation();
    AppOpenAdManager::Instance->InitializeAOA();
    // Set last, so that the network loop does not reload ads that have not been initialized.
    _adsStarted = true;
}

// Acts on changes only, with `_isShowDisconnect` as its memory: an outage that spans five checks
// raises one popup, and the first good check after it triggers one refresh.
Routine GameManager::InternetCheckLoop() {
    while (true) {
        const bool isReachable = CheckInternetReachability();
        if (isReachable && _isShowDisconnect) {
            _isShowDisconnect = false;
            OnInternetRestored();
        } else if (!isReachable && !_isShowDisconnect) {
            UIManager::Instance()->ShowPopup<Disconnect_Popup>(true);
            _isShowDisconnect = true;
            Log::Warning("InternetCheckLoop: Mất mạng!");
        }
        co_await Seconds{_internetInterval};
    }
}

bool GameManager::CheckInternetReachability() const {
    if (_simulateOffline) {
        Log::Warning("CheckInternetReachability: SimulateOffline = TRUE");
        return false;
    }
    return App::GetDevice().network.IsReachable();
}

void GameManager::OnInternetRestored() const {
    FirebaseManager::Instance()->FetchRemoteData();
    // The connection may drop and return while consent is still pending, when there are no ads to
    // reload yet.
    if (_adsStarted) {
        MediationManager::Instance()->ReloadAllAds();
        AppOpenAdManager::Instance->LoadAppOpenAd();
    }
    Log::Info("InternetCheckLoop: Internet restored, popup hidden, ads reloaded");
}

void GameManager::CheckInternetConnection(Owner owner, std::function<void(bool)> callback) {
    if (_simulateOffline) {
        Log::Warning("CheckInternetPing: SimulateOffline = TRUE");
        // This answer arrives before the function returns, so a caller must have everything its
        // callback uses ready beforehand.
        callback(false);
        return;
    }
    App::GetDevice().network.Head(_pingUrl, _timeout, MainThread::Marshal(owner, std::move(callback)));
}
