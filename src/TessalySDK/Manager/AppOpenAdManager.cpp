/*
 * Loads one app-open ad at a time, shows it, reports its revenue and fetches the next. Once
 * InitializeAOA has run, LoadAppOpenAd requests an ad; OnLoadFinished stores it with an expiry
 * time, or ScheduleRetry asks again after a growing delay. An ad that arrives during loading goes
 * to TryShowFirstOpenAd, while a return to the foreground sets a flag that OnFrame passes on to
 * HandleResumeAdLogic. Both paths lead to ShowAppOpenAd, and the ad's events come back through
 * OnAdEvent, which updates _isDisplayed and starts the next load.
 */
#include "TessalySDK/Manager/AppOpenAdManager.h"

#include "Engine/Engine.h"
#include "TessalySDK/Manager/FirebaseManager.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/ReadTexts.h"
#include "TessalySDK/TY_Config.h"
#include "TessalySDK/TY_Data.h"
#include "TessalySDK/TY_Utils.h"

namespace TessalySDK {

using namespace Engine;

namespace {

constexpr std::string_view IS_OLD_PLAYER = "IsOldPlayer";
constexpr std::chrono::hours AD_LIFETIME{4};
constexpr float SAFETY_TIMEOUT = 1.5f;
constexpr float FIRST_REPORT_DELAY = 2;
constexpr float MAX_REPORT_DELAY = 60;

std::string Describe(const AdError& error) {
    return fmt::format("{} - {} - {}", error.code, error.domain, error.message);
}

} // namespace

void AppOpenAdManager::Configure(const ContentValue& settings) {
    _testUnitId = settings["testUnitId"].String();
    androidUnitID = settings["androidUnitId"].Or("").String();
    iOSUnitID = settings["iosUnitId"].Or("").String();
    _androidAdUnitIds = ReadTexts(settings["androidRotation"]);
    _iOSAdUnitIds = ReadTexts(settings["iosRotation"]);
    _useRotation = settings["useRotation"].Or(_useRotation).Bool();
    _maxRetries = settings["maxRetries"].Or(_maxRetries).Int(0);
    _baseRetryDelay = settings["baseRetryDelay"].Or(_baseRetryDelay).Float(0);
    _maxBackoff = settings["maxBackoff"].Or(_maxBackoff).Float(0);
    _jitter = settings["jitter"].Or(_jitter).Float(0);
    _minLoadingTime = settings["minLoadingTime"].Or(_minLoadingTime).Float(0);
}

void AppOpenAdManager::OnCreate() {
    Instance = *this;
    // The listener just records the change, and OnFrame acts on it. With |= a quick switch back to
    // the background does not cancel a check already due.
    GetProviders().appOpen.SetAppStateListener(MainThread::Marshal(*this, [this](bool isForeground) {
        _isForeground = isForeground;
        _needsResumeAdCheck |= isForeground;
    }));
    // Stays true until TryShowFirstOpenAd writes 1 under this key, so a launch in which no ad
    // arrives during loading leaves the device new for the next one.
    isNew = Preferences::GetInt(IS_OLD_PLAYER) == 0;
}

void AppOpenAdManager::OnFrame() {
    // The flag is cleared before the work, so an exception, such as one from the caller's
    // canShowResumeAdCondition, is not repeated on the next frame.
    if (!std::exchange(_needsResumeAdCheck, false))
        return;
    try {
        HandleResumeAdLogic();
    } catch (const std::exception& failure) {
        Log::Error("[AOA] LỖI NGHIÊM TRỌNG trong HandleResumeAdLogic: {}", failure.what());
        Log::Error("{}", StackTrace());
    }
}

void AppOpenAdManager::OnPause(bool paused) {
    // ShowAppOpenAd opens nothing while this flag is set, so it must not outlast a pause if no
    // Closed event comes.
    if (paused && _isDisplayed) {
        Log::Warning("AOA: App bị pause khi quảng cáo đang hiện → buộc reset trạng thái hiển thị.");
        _isDisplayed = false;
    }
}

void AppOpenAdManager::OnDestroy() {
    GetProviders().appOpen.SetAppStateListener({});
    _appOpenAd.reset();
}

void AppOpenAdManager::InitializeAOA() {
    // Both fields come before the load: LoadAppOpenAd returns at once while _isStarted is false,
    // and AdUnitId picks the platform's id by _isAndroid.
    _isStarted = true;
    _isAndroid = !GetProviders().isIos;
    LoadAppOpenAd();
    TY_Utils::Info(" AOA: Đang khởi tạo");
}

void AppOpenAdManager::BeginLoading() {
    _loadingStartTime = Time::Now();
    isLoadingComplete = false;
    TY_Utils::Info(" AOA: Bắt đầu tải - isLoadingComplete = false;");
}

void AppOpenAdManager::EndLoading() {
    isLoadingComplete = true;
    TY_Utils::Info(" AOA: Kết thúc tải - isLoadingComplete = true;");
}

bool AppOpenAdManager::IsAdAvailable() const {
    return _appOpenAd && _appOpenAd->CanShowAd() && IsAdTimeValid();
}

bool AppOpenAdManager::IsAdTimeValid() const {
    return Calendar::Now() < _expireTime;
}

// Begins a fresh series of attempts. A retry still waiting is stopped, or it would later drop the
// ad that this request brings.
void AppOpenAdManager::LoadAppOpenAd() {
    if (!_isStarted)
        return;
    _retryCount = 0;
    _retryCoroutine.Stop();
    RequestAd();
}

// Makes one attempt and leaves the retry counter alone. The old ad is dropped first, so none is
// available until the answer arrives, though _expireTime keeps its earlier value.
void AppOpenAdManager::RequestAd() {
    Log::Info("[AOA] Gọi hàm LoadAppOpenAd");
    _appOpenAd.reset();
    GetProviders().appOpen.Load(AdUnitId(), MainThread::Marshal(*this, [this](const auto& ad, const auto& error) {
                                    OnLoadFinished(ad, error);
                                }));
}

std::string AppOpenAdManager::AdUnitId() const {
    if (GetProviders().isDebugBuild) {
        Log::Info("[AOA] Sử dụng ID quảng cáo TEST: {}", _testUnitId);
        return _testUnitId;
    }
    std::string id = _isAndroid ? androidUnitID : iOSUnitID;
    const std::vector<std::string>& rotation = _isAndroid ? _androidAdUnitIds : _iOSAdUnitIds;
    // The remainder wraps the growing index: with 3 ids, index 4 gives 4 % 3 = 1, the second id.
    // An empty list is ruled out first, as a remainder by zero is undefined.
    if (_useRotation && !rotation.empty())
        id = rotation[_currentAdUnitIndex % rotation.size()];
    if (id.empty()) {
        Log::Warning("[AOA] ID quảng cáo thật bị rỗng → dùng ID TEST: {}", _testUnitId);
        return _testUnitId;
    }
    Log::Info("[AOA] Sử dụng ID quảng cáo THẬT: {}", id);
    return id;
}

void AppOpenAdManager::OnLoadFinished(std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error) {
    if (error || !ad) {
        TY_Utils::Info("AOA: Tải App Open Ad thất bại với lỗi: {}", error ? Describe(*error) : "ad null");
        ScheduleRetry();
        return;
    }
    Log::Info("!===> AOA: App Open Ad đã tải với phản hồi: {}", ad->DescribeResponse());
    _expireTime = Calendar::Now() + AD_LIFETIME;
    _appOpenAd = std::move(ad);
    // The source is captured while the ad is at hand, so a payment can still be reported under it
    // after _appOpenAd has been reset or replaced.
    _appOpenAd->SetListener(MainThread::Marshal(
        *this, [this, source = _appOpenAd->LoadedSource()](const auto& event) { OnAdEvent(event, source); }));
    _retryCount = 0;
    if (_isForeground && !_isDisplayed && !isLoadingComplete)
        TryShowFirstOpenAd();
    Log::Info("[AOA] Tải AppOpenAd thành công");
}

// Doubles the wait with each failure in a row. With the default settings the first three wait 2, 4
// and 8 seconds plus up to 1 of jitter; the fourth raises the counter to 4, above _maxRetries, and
// schedules nothing.
void AppOpenAdManager::ScheduleRetry() {
    const int earlierRetries = _retryCount++;
    if (_retryCount > _maxRetries) {
        TY_Utils::Info(" AOA: Đã thử lại tối đa ({}). Dừng cho đến lần tải thủ công tiếp theo.", _maxRetries);
        return;
    }
    if (_useRotation)
        ++_currentAdUnitIndex;
    const float backoff = std::ldexp(_baseRetryDelay, earlierRetries);
    // The cap comes after the jitter, so the wait never exceeds _maxBackoff: a backoff of 64 is
    // cut to 60.
    const float delay = std::min(backoff + Random().Between(0, _jitter), _maxBackoff);
    TY_Utils::Info(" AOA: Lên lịch thử lại lần #{} sau {:.1f}s", _retryCount, delay);
    _retryCoroutine.Stop();
    _retryCoroutine = StartRoutine(RetryAfter(delay));
}

Routine AppOpenAdManager::RetryAfter(float delay) {
    co_await Seconds{delay};
    // Not LoadAppOpenAd, which would zero the counter, so that _maxRetries would never be reached,
    // and would stop the routine that is running.
    RequestAd();
}

// The order of the checks matters. Before the first load _expireTime is the lowest possible time,
// so that case already reloads at the expiry check. A null ad is ruled out before CanShowAd is
// called on it, and an ad on screen is recognised before that call too, as its failure would
// reload and drop the ad.
void AppOpenAdManager::ShowAppOpenAd() {
    if (!_isStarted)
        return;
    if (!TY_Data::GetBoolData(TY_Config::SHOW_ADS)) {
        TY_Utils::Info("AOA: Config 'hien_qc' tắt, bỏ qua hiển thị.");
    } else if (MediationManager::IsShowingAds()) {
        TY_Utils::Info("AOA: Quảng cáo khác đang hiển thị, bỏ qua.");
    } else if (!IsAdTimeValid()) {
        TY_Utils::Info("AOA: Quảng cáo hết hạn — đang tải lại.");
        LoadAppOpenAd();
    } else if (!_appOpenAd) {
        Log::Warning("AOA: Quảng cáo chưa sẵn sàng → _appOpenAd null (chưa tải hoặc đã hủy).");
        LoadAppOpenAd();
    } else if (_isDisplayed) {
        Log::Warning("AOA: Quảng cáo chưa sẵn sàng → Một quảng cáo đang được hiển thị (_isDisplayed = true).");
    } else if (!_appOpenAd->CanShowAd()) {
        Log::Warning("AOA: Ad instance tồn tại nhưng CanShowAd() = false → tải lại ngay.");
        LoadAppOpenAd();
    } else {
        TY_Utils::Info("AOA: Đang hiển thị App Open Ad.");
        _appOpenAd->Show();
    }
}

void AppOpenAdManager::TryShowFirstOpenAd() {
    const auto elapsed = static_cast<float>(Time::Now() - _loadingStartTime);
    TY_Utils::Info("AOA: [TryShowFirstOpenAd] bắt đầu → attempted={}, elapsed={}, min={}", _firstOpenAdAttempted,
                   elapsed, _minLoadingTime);
    // Worked out before isNew is cleared below, as it depends on the old value: a new player needs
    // the remote flag, an old one does not.
    const bool allowed = !isNew || TY_Data::GetBoolData("show_open_ads_first_open");
    if (std::exchange(isNew, false)) {
        Preferences::SetInt(IS_OLD_PLAYER, 1);
        Preferences::Save();
    }

    if (!allowed) {
        TY_Utils::Info("AOA: show_open_ads_first_open = false, bỏ qua lần đầu.");
        // Or a reload during this same loading, after a reconnection, would show it after all.
        _firstOpenAdAttempted = true;
    } else if (!TY_Data::GetBoolData("show_open_ads")) {
        TY_Utils::Info("AOA: show_open_ads = false, bỏ qua hiển thị.");
    } else if (_firstOpenAdAttempted) {
        TY_Utils::Info("AOA: [TryShowFirstOpenAd] bỏ qua → đã thử trước đó.");
    } else if (elapsed >= _minLoadingTime) {
        TY_Utils::Info("AOA: [TryShowFirstOpenAd] → Gọi ShowAppOpenAd NGAY.");
        _firstOpenAdAttempted = true;
        ShowAppOpenAd();
    } else {
        TY_Utils::Info("AOA: [TryShowFirstOpenAd] chưa đủ thời gian tải tối thiểu, còn {}s.",
                       _minLoadingTime - elapsed);
        // With a minimum of 1 second, an ad that arrives after 0.4 waits the other 0.6.
        StartRoutine(DelayedShowAfter(_minLoadingTime - elapsed));
    }
}

Routine AppOpenAdManager::DelayedShowAfter(float delay) {
    TY_Utils::Info("AOA: [DelayedShowAfter] đang đợi {}s...", delay);
    co_await Seconds{delay};
    TY_Utils::Info("AOA: [DelayedShowAfter] thức dậy → attempted={}, "
                   "isAdAvailable={}, isAdTimeValid={}, isLoadingComplete={}, isDisplayed={}",
                   _firstOpenAdAttempted, IsAdAvailable(), IsAdTimeValid(), isLoadingComplete, _isDisplayed);
    // Things may have changed during the wait: the ad may be gone or expired, or loading may have
    // ended, in which case the ad is left for a later return.
    if (IsAdAvailable() && !isLoadingComplete && !_isDisplayed) {
        TY_Utils::Info("AOA: [DelayedShowAfter] thỏa điều kiện → ShowAppOpenAd()");
        _firstOpenAdAttempted = true;
        ShowAppOpenAd();
    } else {
        TY_Utils::Info("AOA: [DelayedShowAfter] không thỏa điều kiện → bỏ qua.");
    }
}

// A missing condition counts as met. While loading runs, the launch path handles the ad, so
// nothing is shown from here.
void AppOpenAdManager::HandleResumeAdLogic() {
    const bool condition = !canShowResumeAdCondition || canShowResumeAdCondition();
    const bool resume = TY_Data::GetBoolData(TY_Config::FIREBASE_RESUME_ADS);
    TY_Utils::Info("AOA: HandleResumeAdLogic -> isLoadingComplete={}, isPlayedOneLevel={}, resume_ads={}",
                   isLoadingComplete, condition, resume);
    if (!resume)
        return;
    if (condition && isLoadingComplete) {
        TY_Utils::Info("AOA: Thỏa điều kiện hiện quảng cáo Resume.");
        ShowAppOpenAd();
    } else {
        TY_Utils::Info("AOA: KHÔNG thỏa điều kiện hiện quảng cáo Resume.");
    }
}

void AppOpenAdManager::OnAdEvent(const AppOpenAd::Event& event, const AppOpenAd::Source& source) {
    using enum AppOpenAd::Event::Kind;
    switch (event.kind) {
    case Paid:
        if (event.payment)
            ReportRevenue(*event.payment, source);
        break;
    case ImpressionRecorded: TY_Utils::Info(" AOA: App Open Ad đã ghi nhận lượt hiển thị (Impression)."); break;
    case Clicked: TY_Utils::Info(" AOA: App Open Ad đã được click."); break;
    case Opened:
        TY_Utils::Info(" AOA: App Open Ad đã mở toàn màn hình.");
        _isDisplayed = true;
        // An earlier timer would clear the flag too soon for this ad.
        _safetyResetCoroutine.Stop();
        _safetyResetCoroutine = StartRoutine(SafetyReset(SAFETY_TIMEOUT));
        onRequestHideLoading.Raise();
        break;
    case Closed:
        TY_Utils::Info(" AOA: App Open Ad toàn màn hình đã đóng.");
        _isDisplayed = false;
        _safetyResetCoroutine.Stop();
        LoadAppOpenAd();
        break;
    case FailedToOpen:
        Log::Warning("!===> AOA: App Open Ad mở toàn màn hình thất bại với lỗi: {}", Describe(event.error));
        // Waits before asking again, where Closed loads at once, so an ad that will not open does
        // not lead straight to another request.
        ScheduleRetry();
        _isDisplayed = false;
        break;
    }
}

// Stands in for a Closed event that has not come within the timeout; without it a lost event would
// leave _isDisplayed set and block later ads.
Routine AppOpenAdManager::SafetyReset(float timeout) {
    co_await Seconds{timeout};
    if (std::exchange(_isDisplayed, false))
        Log::Warning("AOA: Hết thời gian chờ ({}s) mà không có OnAdClosed → buộc reset.", timeout);
}

void AppOpenAdManager::ReportRevenue(const AppOpenAd::Payment& payment, const AppOpenAd::Source& source) {
    // Micros are millionths of the currency unit: 1,250,000 becomes 1.25.
    const double value = static_cast<double>(payment.micros) / 1'000'000;
    const std::string sourceName = source.name.value_or("unknown");
    EventParameters parameters{
        {"ad_platform", "Admob"},  {"ad_source", sourceName}, {"ad_unit_name", source.id.value_or("unknown")},
        {"ad_format", "Open Ads"}, {"value", value},          {"currency", payment.currencyCode},
    };
    // Filled before the parameters are moved into the routine below.
    EventValues values;
    for (const EventParameter& parameter : parameters)
        values[parameter.name] = parameter.Text();

    StartRoutine(SendImpressionWhenReady(std::move(parameters)));
    GetProviders().attribution.LogAdRevenue(
        {sourceName, AdRevenue::Channel::AppOpen, value, payment.currencyCode, std::move(values)});
}

// Waits 2, 4, 8, 16, 32 and then 60 seconds between looks, with no limit on their number, until
// the first remote fetch has ended. The parameters are taken by value because the routine goes on
// after ReportRevenue has returned.
Routine AppOpenAdManager::SendImpressionWhenReady(EventParameters parameters) {
    float delay = FIRST_REPORT_DELAY;
    while (!FirebaseManager::IsReady()) {
        co_await Seconds{delay};
        delay = std::min(delay * 2, MAX_REPORT_DELAY);
    }
    GetProviders().analytics.LogEvent(TY_Config::AD_IMPRESSION, parameters);
}

} // namespace TessalySDK
