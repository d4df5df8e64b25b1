/*
 * Walks down a list of ad units until one loads, then carries one show through to its completion.
 * Start picks the first unit, subscribes to the provider and asks for the first load; from there
 * the provider's events drive the state through OnAdEvent. A derived class calls BeginShow and
 * then either TryShow or InvokeCallBack, so that the stored completion gets its answer. _indexAds
 * and _adUnitId change together, in SelectAdUnit alone.
 */
#include "TessalySDK/Mediation/FullScreenFormat.h"

#include "Engine/Engine.h"
#include "TessalySDK/Manager/SDKManager.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/TY_Utils.h"

namespace TessalySDK {

using namespace Engine;

namespace {
constexpr int MAX_COUNTED_FAILURES = 6;
}

void FullScreenFormat::Start() {
    SelectAdUnit(0);
    _isInit = !_adUnitId.empty();
    if (!_isInit) {
        TY_Utils::Warning("{} key empty, Aborting", _traits.name);
        return;
    }
    GetProviders().mediation.Subscribe(_traits.format,
                                       MainThread::Marshal(*this, [this](const AdEvent& event) { OnAdEvent(event); }));
    TY_Utils::Info("Initialize {}", _traits.name);
    ReloadAd();
}

void FullScreenFormat::ReloadAd() {
    if (!_isInit)
        return;
    TY_Utils::Info("{} Start loading Ad ID: {} (Index: {})", _traits.logTag, _adUnitId, _indexAds);
    GetProviders().mediation.Load(_traits.format, _adUnitId);
}

bool FullScreenFormat::IsReady() const {
    return !_adUnitId.empty() && GetProviders().mediation.IsReady(_traits.format, _adUnitId);
}

bool FullScreenFormat::BeginShow(Completion callBack) {
    if (!_isInit) {
        if (callBack)
            callBack(false);
        return false;
    }
    _callBack = std::move(callBack);
    // Sent before readiness is known, so the event also goes out when no ad follows.
    SDKManager::PushAFEvent(_traits.eligibleEvent);
    return true;
}

bool FullScreenFormat::TryShow() {
    if (!IsReady()) {
        TY_Utils::Info("{} Ad not ready for ID: {}", _traits.logTag, _adUnitId);
        InvokeCallBack(false);
        return false;
    }
    MediationManager::ToggleIsShowingAds(true);
    GetProviders().mediation.Show(_traits.format, _adUnitId);
    return true;
}

// Runs a completion at most once: the stored one is emptied, so a second call for the same show
// finds nothing to run.
void FullScreenFormat::InvokeCallBack(bool success) {
    // Taken first, since the callback may ask for the next ad.
    const Completion callBack = std::exchange(_callBack, {});
    try {
        if (callBack)
            callBack(success);
    } catch (const FatalError&) {
        ReportCurrentException();
    } catch (const std::exception& failure) {
        Log::Write(_traits.callbackFailureLevel,
                   fmt::format("[{}] Exception when invoking callback: {}", TypeName(), failure.what()));
    }
}

void FullScreenFormat::OnAdEvent(const AdEvent& event) {
    using enum AdEvent::Kind;
    switch (event.kind) {
    case Loaded:
        TY_Utils::Info("{} Ad loaded successfully (Index: {})", _traits.logTag, _indexAds);
        _isLoaded = true;
        SDKManager::PushAFEvent(_traits.loadedEvent);
        break;
    case LoadFailed: OnLoadFailed(event.error); break;
    case Displayed: OnDisplayed(); break;
    case DisplayFailed: OnDisplayFailed(event.error); break;
    case RewardReceived: OnRewardReceived(); break;
    case Hidden:
        // The next load starts again from the top of the list, and before OnHidden, so it is
        // already requested when the derived class reacts.
        _countFail = 0;
        SelectAdUnit(0);
        ReloadAd();
        OnHidden();
        break;
    default: break;
    }
}

void FullScreenFormat::OnLoadFailed(const AdError& error) {
    TY_Utils::Warning("{} Load failed for Ad ID: {} (Index: {}), Error: {}", _traits.logTag, _adUnitId, _indexAds,
                      error.message);
    _isLoaded = false;
    SelectNextAdUnit();
    // Index 0 after stepping on means that the list has wrapped, so the next pass has to wait.
    if (_indexAds != 0) {
        TY_Utils::Info("{} Trying next Ad ID immediately (Index: {}).", _traits.logTag, _indexAds);
        ReloadAd();
        return;
    }
    // Two to the power of _countFail: 2 s after the first failed pass, 4 s after the second, 64 s
    // from the sixth on. Only a Hidden event sets the count back.
    const float delay = std::ldexp(1.0f, _countFail);
    TY_Utils::Warning("{} All IDs failed. Retrying cycle in {}s...", _traits.logTag, delay);
    StartRoutine(TY_Utils::DelayCallBackByRealTime([this] { ReloadAd(); }, delay));
}

void FullScreenFormat::OnDisplayFailed(const AdError& error) {
    TY_Utils::Error("{} Display failed for Ad ID: {}, Error: {}", _traits.logTag, _adUnitId, error.message);
    SelectNextAdUnit();
    _isLoaded = false;
    ReloadAd();
    InvokeCallBack(false);
    MediationManager::ToggleIsShowingAds(false);
}

void FullScreenFormat::SelectAdUnit(std::size_t index) {
    const std::vector<std::string> ids = AdUnitIds();
    // The list is fetched anew and may have become shorter, so an index past its end falls back to
    // 0.
    _indexAds = index < ids.size() ? index : 0;
    _adUnitId = ids.empty() ? "" : ids[_indexAds];
}

void FullScreenFormat::SelectNextAdUnit() {
    SelectAdUnit(_indexAds + 1);
    // With three units, index 2 steps to 3, wraps to 0 and counts as a failed pass. A single unit
    // wraps on each failure.
    if (_indexAds == 0)
        _countFail = std::min(_countFail + 1, MAX_COUNTED_FAILURES);
}

} // namespace TessalySDK
