#pragma once

#include "Game/Utils/Prelude.h"

#include <chrono>
#include <string>

// Starts the outside services in their order, then watches the network for the rest of the run.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    // Developer switch: no service starts, and rewards need no ad.
    bool noAds = false;
    bool isCheckInternet = true;
    // Kept by the disconnect popup.
    bool IsShowDisconnect = false;

    GameManager(std::string pingUrl, bool simulateOffline);

    // Asks a public page whether the internet can really be reached, and calls back once.
    void CheckInternetConnection(Owner owner, std::function<void(bool)> callback);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine StartServices();
    void AskForConsent();
    void StartAds();
    Routine InternetCheckLoop();
    bool CheckInternetReachability() const;
    void OnInternetRestored() const;

    bool _simulateOffline;
    std::chrono::seconds _timeout{2};
    float _internetInterval = 2;
    std::string _pingUrl;
    bool _isShowDisconnect = false;
    bool _adsStarted = false;
    TimeFreeze _consentFreeze;
};
