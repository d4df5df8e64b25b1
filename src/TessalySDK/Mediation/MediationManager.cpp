/*
 * Stands between the game and the four ad formats, which it gets or adds on its own host.
 * InitializeMediation reads the ids that Configure has stored and starts the provider; the answer
 * arrives in OnProviderInitialized, which tunes the full-screen units and starts the formats. Show
 * calls check the remote switches, hand over to a format and, for full-screen ads, wrap the
 * caller's function so that the shared showing flag is cleared with the answer. Revenue events
 * come through a separate subscription made in the first frame and go to analytics and
 * attribution.
 */
#include "TessalySDK/Mediation/MediationManager.h"

#include "Engine/Engine.h"
#include "TessalySDK/Manager/FirebaseManager.h"
#include "TessalySDK/Mediation/Banner.h"
#include "TessalySDK/Mediation/Interstitials.h"
#include "TessalySDK/Mediation/Mrec.h"
#include "TessalySDK/Mediation/Rewarded.h"
#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/ReadTexts.h"
#include "TessalySDK/TY_Config.h"
#include "TessalySDK/TY_Data.h"
#include "TessalySDK/TY_Utils.h"

#include <fmt/format.h>

namespace TessalySDK {

using namespace Engine;

namespace {

constexpr float FIRST_BANNER_HIDE_DELAY = 0.1f;
constexpr const char* CURRENCY = "USD";

bool AreAdsOn() {
    return TY_Data::GetBoolData(TY_Config::SHOW_ADS);
}

bool IsMrecOn() {
    return AreAdsOn() && TY_Data::GetBoolData("show_mrec_MAX");
}

// Without bid floors only the last unit, which takes any price, is asked.
std::vector<std::string> Waterfall(const std::vector<std::string>& ids, std::string_view bidFloorSwitch) {
    // With the switch off, {a, b, c} becomes {c}. An empty list leaves here, because back() must
    // not be called on it.
    if (ids.empty() || TY_Data::GetBoolData(bidFloorSwitch))
        return ids;
    return {ids.back()};
}

AdCallback Owned(Owner owner, AdCallback callBack) {
    // The owner is tested when the answer arrives, not when the ad is asked for. An empty callback
    // is accepted, so the result can be invoked unchecked.
    return [owner, callBack = std::move(callBack)](bool success) {
        if (owner && callBack)
            callBack(success);
    };
}

AdScreenPosition ReadPosition(const ContentValue& name) {
    return name.OneOf<AdScreenPosition>(AD_SCREEN_POSITION_NAMES);
}

AdPlacement ReadPlacement(const ContentValue& row) {
    // A missing id becomes an empty string, which the banner and MREC set-up later skips with a
    // warning.
    return {ReadPosition(row["position"]), row["android"].Or("").String(), row["ios"].Or("").String()};
}

} // namespace

void MediationManager::Configure(const ContentValue& settings) {
    _isDebug = settings["isDebug"].Or(_isDebug).Bool();
    showAdBreakPopup = settings["showAdBreakPopup"].Or(showAdBreakPopup).Bool();
    _iNTERSTITIAL_ANDROID_ID = ReadTexts(settings["interstitial"]["android"]);
    _iNTERSTITIAL_IOS_ID = ReadTexts(settings["interstitial"]["ios"]);
    _rEWARDED_ANDROID_ID = ReadTexts(settings["rewarded"]["android"]);
    _rEWARDED_IOS_ID = ReadTexts(settings["rewarded"]["ios"]);

    const ContentValue banner = settings["banner"];
    _isAdaptiveBanner = banner["isAdaptive"].Or(_isAdaptiveBanner).Bool();
    _defaultBannerPosition = ReadPosition(banner["defaultPosition"].Or("BottomCenter"));
    for (const ContentValue& row : banner["placements"].OptionalItems())
        _bannerPlacements.push_back({ReadPlacement(row), row["isAdaptive"].Or(true).Bool()});

    const ContentValue mrec = settings["mrec"];
    _defaultMrectPosition = ReadPosition(mrec["defaultPosition"].Or("BottomCenter"));
    for (const ContentValue& row : mrec["placements"].OptionalItems())
        _mrecPlacements.push_back(ReadPlacement(row));
}

void MediationManager::OnCreate() {
    _interAd = Host().GetOrAdd<Interstitials>();
    _rewardAd = Host().GetOrAdd<Rewarded>();
    _bannerAd = Host().GetOrAdd<Banner>();
    _mrecAd = Host().GetOrAdd<Mrec>();
}

void MediationManager::OnFirstFrame() {
    _lastScreenSize = Screen::Size();
    FirebaseManager::OnFirebaseInitSuccess->Add(*this, &MediationManager::SendPendingImpressions);
    if (!HasProviders())
        return;
    const auto onAdEvent = MainThread::Marshal(*this, [this](const AdEvent& event) {
        if (event.kind == AdEvent::Kind::RevenuePaid)
            OnRevenuePaid(event.ad);
    });
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::Mrec})
        GetProviders().mediation.Subscribe(format, onAdEvent);
}

// Ad views cannot be laid out again for another screen.
void MediationManager::OnFrame() {
    // The exchange stands left of the && so that the size is followed before the formats have
    // started too. A change in that time is absorbed, and only a later one quits.
    if (std::exchange(_lastScreenSize, Screen::Size()) != Screen::Size() && IsInitialize())
        App::Quit();
}

void MediationManager::ToggleIsShowingAds(bool isShowing) {
    // Listeners hear only real changes, and the flag is stored before they are called. When an
    // interstitial closes, its completion clears the flag and raises the signal; the second
    // clearing in Interstitials::OnHidden then raises nothing.
    if (std::exchange(*s_isShowingAds, isShowing) != isShowing)
        OnAdsStateChange->Raise(isShowing);
}

std::vector<std::string> MediationManager::INTERSTITIAL_ID() const {
    return Waterfall(GetProviders().isIos ? _iNTERSTITIAL_IOS_ID : _iNTERSTITIAL_ANDROID_ID,
                     "enable_bidfloor_interstitial");
}

std::vector<std::string> MediationManager::REWARDED_ID() const {
    return Waterfall(GetProviders().isIos ? _rEWARDED_IOS_ID : _rEWARDED_ANDROID_ID, "enable_bidfloor_rewarded");
}

void MediationManager::InitializeMediation() {
    TY_Utils::Info("Mediation: Bắt đầu khởi tạo...");
    MediationProvider& provider = GetProviders().mediation;
    std::vector<std::string> fullScreenIds = INTERSTITIAL_ID();
    std::ranges::copy(REWARDED_ID(), std::back_inserter(fullScreenIds));
    // The units of both waterfalls go in as one comma-separated text: {a, b} and {c} give a,b,c.
    if (!fullScreenIds.empty())
        provider.SetExtraParameter("disable_b2b_ad_unit_ids", fmt::to_string(fmt::join(fullScreenIds, ",")));

    // Ads also start after a consent step that failed, so the answer cannot be taken for granted.
    provider.SetHasUserConsent(GetProviders().consent.CanRequestAds());
    provider.SetDoNotSell(false);
    provider.SetUserId("USER_ID");

    // A set, since one unit may fill several placements. Placements without an id put in an empty
    // string, which is taken out again below.
    std::set<std::string> ids(fullScreenIds.begin(), fullScreenIds.end());
    for (const AdPlacement& placement : _bannerPlacements)
        ids.insert(placement.AdUnitId());
    for (const AdPlacement& placement : _mrecPlacements)
        ids.insert(placement.AdUnitId());
    ids.erase("");
    provider.Initialize(ids, MainThread::Marshal(*this, [this] { OnProviderInitialized(); }));
}

void MediationManager::OnProviderInitialized() {
    MediationProvider& provider = GetProviders().mediation;
    // FullScreenFormat retries and backs off by itself, so the provider's own retries are turned
    // off. This has to precede InitAdsFormat, which asks for the first loads.
    for (const std::string& id : INTERSTITIAL_ID())
        provider.SetUnitParameter(AdFormat::Interstitial, id, "disable_auto_retries", "true");
    for (const std::string& id : REWARDED_ID())
        provider.SetUnitParameter(AdFormat::Rewarded, id, "disable_auto_retries", "true");
    InitAdsFormat();
    if (_isDebug)
        provider.ShowDebugger();
}

void MediationManager::InitAdsFormat() {
    // Leaving here keeps the formats unstarted and IsInitialize false, so interstitial requests go
    // on being answered with false.
    if (!TY_Data::MediationEnableAd()) {
        TY_Utils::Info("Mediation: Config tắt quảng cáo, dừng khởi tạo các định dạng.");
        return;
    }
    _rewardAd->InitializeRewardedAds();
    _interAd->InitializeInterstitialAds();
    _bannerAd->InitializeBannerAds(_bannerPlacements, _defaultBannerPosition);
    _mrecAd->InitializeMRecAds(_mrecPlacements);
    *s_isInitialize = true;
    TY_Utils::Info("Mediation: Đã khởi tạo xong.");
    Tween::Delay(*this, FIRST_BANNER_HIDE_DELAY, [this] { ShowBanner(false); });
}

void MediationManager::ReloadAllAds() {
    // Each format asks again for the unit it has reached in its list, not for the first one. An
    // interstitial format that has not started ignores the call.
    TY_Utils::Info("Mediation: Đã tải lại toàn bộ quảng cáo sau khi có mạng (trừ banner & mrec).");
    _interAd->ReloadAd();
    _rewardAd->ReloadAd();
}

bool MediationManager::IsInterReady() const {
    return _interAd->IsTimeValid() && _interAd->IsInterLoaded();
}

void MediationManager::ResetInterTimer() {
    _interAd->ResetInterTimer();
}

void MediationManager::ShowInterstitials(Owner owner, AdCallback callBack) {
    const AdCallback answer = Owned(owner, std::move(callBack));
    // Readiness is settled before the ad-break notice opens, so that the player gets no notice
    // without an ad behind it.
    if (!AreAdsOn() || !IsInterReady())
        answer(false);
    else if (showAdBreakPopup)
        ShowAdBreakAndThenAd(answer);
    else
        ShowInterstitialNow(answer);
}

void MediationManager::ShowAdBreakAndThenAd(const AdCallback& callBack) {
    if (!IsInterReady()) {
        Log::Info("Mediation: Quảng cáo đã sẵn sàng nhưng giờ thì không. Bỏ qua AdBreak.");
        callBack(false);
        return;
    }
    // The callback is copied in, because the notice may close long after this call and its
    // reference have ended.
    const auto show = WhileAlive(*this, [this, callBack] { ShowInterstitialNow(callBack); });
    // A missing hook and a hook that returns false both fall through to the direct show. On true,
    // calling show is left to the notice.
    if (game.showAdBreakNotice && game.showAdBreakNotice(show))
        return;
    Log::Info(
        "<color=yellow>Mediation: Không tìm thấy AdBreak_Popup trong UIManager! Hiển thị Inter trực tiếp.</color>");
    show();
}

void MediationManager::ShowInterstitialNow(const AdCallback& callBack) {
    ToggleIsShowingAds(true);
    // The interval and the ad are checked again inside, so an ad lost while the notice was open
    // ends in false. The flag is cleared before the caller is answered, so the caller already sees
    // IsShowingAds as false.
    _interAd->ShowInterstitial([callBack](bool success) {
        ToggleIsShowingAds(false);
        callBack(success);
    });
}

void MediationManager::ShowRewarded(Owner owner, AdCallback callBack) {
    const AdCallback answer = Owned(owner, std::move(callBack));
    // Asked before the remote switch, so the developer switch grants the reward even when ads are
    // switched off.
    if (game.isNoAds && game.isNoAds()) {
        TY_Utils::Info("Mediation: Đang bật chế độ dev no-ads, trả về success ngay.");
        answer(true);
        return;
    }
    if (!AreAdsOn()) {
        TY_Utils::Info("Mediation: Config 'hien_qc' tắt, không cho xem Reward.");
        answer(false);
        return;
    }
    ToggleIsShowingAds(true);
    _rewardAd->ShowRewarded([this, answer](bool success) {
        ToggleIsShowingAds(false);
        answer(success);
        if (!success && game.showNoAdNotice)
            game.showNoAdNotice();
    });
}

void MediationManager::ShowBanner(bool isEnable) {
    if (AreAdsOn())
        _bannerAd->ShowBanner(isEnable);
}

void MediationManager::UpdateBannerPosition(AdScreenPosition newPosition) {
    if (AreAdsOn())
        _bannerAd->ShowBannerAtPosition(newPosition);
}

void MediationManager::ShowMrec(bool isEnable) {
    if (!IsMrecOn())
        return;
    if (isEnable)
        _mrecAd->ShowMrecAtPosition(_defaultMrectPosition);
    else
        _mrecAd->HideAllMrecs();
}

void MediationManager::UpdateMrecPosition(AdScreenPosition newPosition, const std::function<void()>& callback) {
    if (!IsMrecOn())
        return;
    // Kept as the default too, so a later ShowMrec(true) uses the new position. The callback runs
    // right after the request, whether or not an MREC has loaded there.
    _defaultMrectPosition = newPosition;
    _mrecAd->ShowMrecAtPosition(newPosition);
    if (callback)
        callback();
}

void MediationManager::OnRevenuePaid(const AdInfo& ad) {
    EventParameters parameters{
        {"ad_platform", "AppLovin"},  {"ad_source", ad.networkName}, {"ad_unit_name", ad.adUnitId},
        {"ad_format", ad.formatName}, {"value", ad.revenue},         {"currency", CURRENCY},
    };
    // Until Firebase is ready the impression waits in the list for SendPendingImpressions. The
    // attribution call below does not wait.
    if (FirebaseManager::IsReady()) {
        GetProviders().analytics.LogEvent(TY_Config::AD_IMPRESSION, parameters);
        Log::Info("<color=cyan>Mediation: sent {}</color>", TY_Config::AD_IMPRESSION);
    } else {
        _listTempImpressionData.push_back(std::move(parameters));
    }

    const EventValues values{{"ad_unit", ad.adUnitId}, {"ad_type", ad.formatName}, {"placement", ad.placement}};
    GetProviders().attribution.LogAdRevenue(
        {ad.networkName, AdRevenue::Channel::Mediation, ad.revenue, CURRENCY, values});
    Log::Info("<color=green>==> Ghi nhận doanh thu (AF): Network: {} - Revenue: {} {}</color>", ad.networkName,
              ad.revenue, CURRENCY);
}

void MediationManager::SendPendingImpressions() {
    if (_listTempImpressionData.empty())
        return;
    TY_Utils::Info("Mediation: Gửi lại {} log doanh thu chờ...", _listTempImpressionData.size());
    // The list is emptied before the sending starts, so a repeated signal does not send an
    // impression twice.
    for (const EventParameters& parameters : std::exchange(_listTempImpressionData, {}))
        GetProviders().analytics.LogEvent(TY_Config::AD_IMPRESSION, parameters);
}

} // namespace TessalySDK
