#pragma once

#include "Engine/Math.h"
#include "TessalySDK/Providers/AdScreenPosition.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace TessalySDK {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec };

struct AdError {
    int code = 0;
    std::string domain;
    std::string message;
};

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string formatName;
    std::string placement;
    // In US dollars.
    double revenue = 0;
    // What the network says of the impression that earned `revenue`.
    std::string description;
};

struct AdEvent {
    enum class Kind {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        RewardReceived,
        Hidden,
        Expanded,
        Collapsed,
        RevenuePaid,
    };

    Kind kind;
    AdInfo ad;
    AdError error;
};

// The service that fills the interstitial, rewarded, banner and MREC slots from whichever network pays.
class MediationProvider {
public:
    using Listener = std::function<void(AdEvent)>;

    virtual ~MediationProvider() = default;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void Initialize(const std::set<std::string>& adUnitIds, std::function<void()> done) = 0;
    virtual void ShowDebugger() = 0;

    // A format may have any number of listeners.
    virtual void Subscribe(AdFormat format, Listener listener) = 0;

    virtual void SetUnitParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                  std::string_view value) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    // A banner loads by itself; an MREC waits for Load. Both start out hidden.
    virtual void CreateBanner(const std::string& adUnitId, AdScreenPosition position, bool isAdaptive) = 0;
    virtual void CreateMrec(const std::string& adUnitId, AdScreenPosition position) = 0;
    virtual void SetBannerBackground(const std::string& adUnitId, Engine::Color color) = 0;
    virtual void Hide(AdFormat format, const std::string& adUnitId) = 0;
};

} // namespace TessalySDK
