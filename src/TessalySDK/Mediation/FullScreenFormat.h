#pragma once

#include "Engine/Log.h"
#include "Engine/Scene/Component.h"
#include "TessalySDK/Providers/MediationProvider.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TessalySDK {

// What interstitials and rewarded ads share: the waterfall that walks down a list of ad units until one loads and
// backs off when none does, and the one completion of a show.
class FullScreenFormat : public Engine::Component {
public:
    void ReloadAd();

protected:
    using Completion = std::function<void(bool)>;

    struct Traits {
        AdFormat format;
        std::string_view name;
        std::string_view logTag;
        std::string_view eligibleEvent;
        std::string_view loadedEvent;
        Engine::Log::Level callbackFailureLevel;
    };

    explicit FullScreenFormat(const Traits& traits) : _traits(traits) {}

    void Start();
    bool IsStarted() const { return _isInit; }
    bool IsLoaded() const { return _isLoaded; }
    bool IsReady() const;

    // Takes the completion of a new show. False, with the caller answered, when the format has not started.
    bool BeginShow(Completion callBack);
    // Shows the ad, or completes with false when it is not ready.
    bool TryShow();
    void InvokeCallBack(bool success);

private:
    // Asked anew each time, since a remote switch may change it.
    virtual std::vector<std::string> AdUnitIds() const = 0;
    virtual void OnDisplayed() = 0;
    virtual void OnRewardReceived() {}
    virtual void OnHidden() = 0;

    void OnAdEvent(const AdEvent& event);
    void OnLoadFailed(const AdError& error);
    void OnDisplayFailed(const AdError& error);
    void SelectAdUnit(std::size_t index);
    void SelectNextAdUnit();

    Traits _traits;
    std::string _adUnitId;
    Completion _callBack;
    bool _isInit = false;
    bool _isLoaded = false;
    std::size_t _indexAds = 0;
    // How often the whole list has failed.
    int _countFail = 0;
};

} // namespace TessalySDK
