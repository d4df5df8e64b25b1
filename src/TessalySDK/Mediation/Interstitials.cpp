/*
 * Lets an interstitial through only when enough time has been counted since the timer was last at
 * zero. OnFrame runs the timer once the format has started, IsTimeValid compares it with the
 * remote interval, and OnHidden sets it back. A show that comes too early or finds no ad completes
 * with false, and the timer runs on.
 */
#include "TessalySDK/Mediation/Interstitials.h"

#include "Engine/Scene/Time.h"
#include "TessalySDK/Manager/SDKManager.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/TY_Config.h"
#include "TessalySDK/TY_Data.h"
#include "TessalySDK/TY_Utils.h"

namespace TessalySDK {

namespace {
constexpr int MAX_NUMBERED_DISPLAY = 20;
}

Interstitials::Interstitials()
    : FullScreenFormat({AdFormat::Interstitial, "InterstitialAds", "(INTER)", TY_Config::AF_INTER_ELIGIBLE,
                        TY_Config::AF_INTER_API_CALLED, Engine::Log::Level::Error}) {}

void Interstitials::OnFrame() {
    if (IsStarted())
        _timeInter += Engine::Time::Delta();
}

void Interstitials::ShowInterstitial(Completion callBack) {
    if (!BeginShow(std::move(callBack)))
        return;
    if (IsTimeValid())
        TryShow();
    else
        InvokeCallBack(false);
}

bool Interstitials::IsTimeValid() const {
    // With an interval of 30 and 12.5 seconds counted, 17.5 are left and the answer is false;
    // exactly 0 left is enough.
    const float left = static_cast<float>(TY_Data::GetIntData(TY_Config::FIREBASE_ADS_INTER_TIME)) - _timeInter;
    if (left > 0)
        TY_Utils::Info("Interstitial threshold not reacherd {} sec left", left);
    return left <= 0;
}

std::vector<std::string> Interstitials::AdUnitIds() const {
    return Host().Get<MediationManager>().INTERSTITIAL_ID();
}

void Interstitials::OnDisplayed() {
    SDKManager::PushAFEvent(TY_Config::AF_INTER_DISPLAYED);
    const int count = TY_Data::AFInterDisplayedTime() + 1;
    TY_Data::SetAFInterDisplayedTime(count);
    TY_Utils::Info("ads inters displayed count {}", count);
    // The twentieth display still sends its own numbered event, the twenty-first does not.
    if (count <= MAX_NUMBERED_DISPLAY)
        SDKManager::PushAFEvent(fmt::format("af_inters_displayed_{}_times", count));
}

void Interstitials::OnHidden() {
    InvokeCallBack(true);
    MediationManager::ToggleIsShowingAds(false);
    ResetInterTimer();
}

} // namespace TessalySDK
