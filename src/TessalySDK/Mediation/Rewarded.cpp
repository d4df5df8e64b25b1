/*
 * Fills in what the shared full-screen flow leaves to the rewarded format: its names, its ad units
 * and its reactions to an ad's events. ShowRewarded hands the callback to the base class, and
 * OnRewardReceived completes it.
 */
#include "TessalySDK/Mediation/Rewarded.h"

#include "TessalySDK/Manager/SDKManager.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/TY_Config.h"
#include "TessalySDK/TY_Utils.h"

namespace TessalySDK {

Rewarded::Rewarded()
    : FullScreenFormat({AdFormat::Rewarded, "RewardedAds", "(REWARDED)", TY_Config::AF_REWARD_ELIGIBLE,
                        TY_Config::AF_REWARD_API_CALLED, Engine::Log::Level::Warning}) {}

void Rewarded::ShowRewarded(Completion callBack) {
    // The interstitial timer restarts only when both calls return true; a refusal by BeginShow
    // keeps TryShow from running.
    if (BeginShow(std::move(callBack)) && TryShow())
        Host().Get<MediationManager>().ResetInterTimer();
}

std::vector<std::string> Rewarded::AdUnitIds() const {
    return Host().Get<MediationManager>().REWARDED_ID();
}

void Rewarded::OnDisplayed() {
    TY_Utils::Info("(REWARDED) Ad displayed");
    SDKManager::PushAFEvent(TY_Config::AF_REWARD_DISPLAYED);
}

void Rewarded::OnRewardReceived() {
    TY_Utils::Info("On Reward Received");
    InvokeCallBack(true);
}

void Rewarded::OnHidden() {
    MediationManager::ToggleIsShowingAds(false);
}

} // namespace TessalySDK
