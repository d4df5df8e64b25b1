#pragma once

#include "Engine/Device.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "TessalySDK/Providers/AnalyticsProvider.h"
#include "TessalySDK/Providers/AppOpenProvider.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class ContentValue;
}

namespace TessalySDK {

// Keeps one app-open ad loaded, and shows it over the first loading screen and when the player returns to the app.
class AppOpenAdManager : public Engine::Component {
public:
    static inline Engine::Ref<AppOpenAdManager> Instance;

    // A further condition for the ad on a return to the app.
    std::function<bool()> canShowResumeAdCondition;
    // An ad has opened, so the loading screen may finish at once.
    Engine::Signal<> onRequestHideLoading;
    bool isLoadingComplete = false;
    // This is the first launch on the device.
    bool isNew = true;
    std::string androidUnitID;
    std::string iOSUnitID;

    // Takes the designers' values.
    void Configure(const Engine::ContentValue& settings);
    // Until this is called no ad is requested or shown.
    void InitializeAOA();
    void LoadAppOpenAd();
    void ShowAppOpenAd();

    // The launch ad may open between these two.
    void BeginLoading();
    void EndLoading();

    bool IsAdAvailable() const;
    bool IsAdTimeValid() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    std::string AdUnitId() const;
    void RequestAd();
    void OnLoadFinished(std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error);
    void ScheduleRetry();
    Engine::Routine RetryAfter(float delay);

    void TryShowFirstOpenAd();
    Engine::Routine DelayedShowAfter(float delay);
    void HandleResumeAdLogic();

    void OnAdEvent(const AppOpenAd::Event& event, const AppOpenAd::Source& source);
    Engine::Routine SafetyReset(float timeout);
    void ReportRevenue(const AppOpenAd::Payment& payment, const AppOpenAd::Source& source);
    static Engine::Routine SendImpressionWhenReady(EventParameters parameters);

    std::string _testUnitId;
    std::vector<std::string> _androidAdUnitIds;
    std::vector<std::string> _iOSAdUnitIds;
    int _maxRetries = 3;
    float _baseRetryDelay = 2;
    float _maxBackoff = 60;
    float _jitter = 1;
    float _minLoadingTime = 1;
    bool _useRotation = false;

    Engine::LocalTime _expireTime = Engine::LocalTime::min();
    std::shared_ptr<AppOpenAd> _appOpenAd;
    bool _isStarted = false;
    bool _isAndroid = false;
    bool _isDisplayed = false;
    bool _isForeground = false;
    bool _needsResumeAdCheck = false;
    bool _firstOpenAdAttempted = false;
    double _loadingStartTime = 0;
    int _retryCount = 0;
    std::size_t _currentAdUnitIndex = 0;
    Engine::RoutineHandle _safetyResetCoroutine;
    Engine::RoutineHandle _retryCoroutine;
};

} // namespace TessalySDK
