/*
 * Offers a reward and pays it once, plain or doubled after a rewarded ad. Setup opens the offer,
 * and both buttons lead to AddReward, which closes it, runs the paid callback and sends the pearls
 * flying. When they land, the popup hides, the success callback runs and an interstitial may
 * follow. `_offer` is the guard shared by these steps.
 */
#include "Game/UI/Popups/ClaimReward_Popup.h"

#include "Game/Gameplay/AdPolicy.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/UI/PearlPayout.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/PlayerData.h"
#include "Game/Utils/UI/UIAnimationHelper.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace {

// Empties the slot before the call, so a callback that fills the same slot again does not lose its
// new value. An empty slot is skipped.
void RunOnce(Action& callback) {
    if (const Action taken = std::exchange(callback, {}))
        taken();
}

} // namespace

void ClaimReward_Popup::OnCreate() {
    _claimBtn->onClick.Add(*this, &ClaimReward_Popup::OnClaimButton);
    _claimX2Btn->onClick.Add(*this, &ClaimReward_Popup::OnClaimX2Button);
}

void ClaimReward_Popup::Show() {
    SoundController::PlaySound(SoundType::Common_Star);
    MediationManager::Instance()->ShowMrec(false);
    _mainPanelRect->SetAnchoredPosition({0, 0});
    UIAnimationHelper::SlideIn(_mainPanelRect, SlideDirection::FromBottom, 0.7f, Ease::OutBack);
    UIAnimationHelper::FadeIn(_canvasGroup, 0.7f, Ease::OutQuad);
}

void ClaimReward_Popup::Hide() {
    UIAnimationHelper::FadeOut(_canvasGroup, 0.4f, Ease::InQuad);
    UIAnimationHelper::SlideOut(_mainPanelRect, SlideDirection::FromBottom, 0.4f, Ease::InBack);
    // Runs as the closing animation starts, not when it ends.
    RunOnce(_onCloseCallback);
}

void ClaimReward_Popup::Setup(std::optional<std::string> chestID, int amount, bool isCustomer, Action onSuccess) {
    _chestID = std::move(chestID);
    _baseAmount = amount;
    _isCustomer = isCustomer;
    _onClaimSuccessCallback = std::move(onSuccess);
    // Dropped so that a callback from an earlier reward cannot run with this one. That is why
    // SetPaidCallback has to come after Setup.
    _onPaidCallback = {};
    _pearlsNumber->SetNumber(amount);
    SetClaimable(true);
}

void ClaimReward_Popup::SetClaimable(bool claimable) {
    _claimBtn->interactable = claimable;
    _claimX2Btn->interactable = claimable;
    // A new offer replaces the old one along with any ad request it owned, so a late answer cannot
    // pay out the next reward.
    if (claimable)
        _offer.emplace();
    else
        _offer.reset();
}

void ClaimReward_Popup::OnClaimButton() {
    SoundController::PlaySound(SoundType::Button_OnClamp);
    AddReward(_baseAmount, AdPolicy::AdsAllowed());
}

void ClaimReward_Popup::OnClaimX2Button() {
    if (!_offer)
        return;
    SoundController::PlaySound(SoundType::Button_OnClamp);
    MediationManager::Instance()->ShowRewarded(*_offer, [this](bool earned) {
        // Doubles the amount, 50 becoming 100, and stops at the type's limit instead of
        // overflowing. No interstitial follows, as the player has just watched an ad.
        if (earned)
            AddReward(SaturatingAdd(_baseAmount, _baseAmount), /*showInter=*/false);
        else
            Log::Info("reward error");
    });
}

void ClaimReward_Popup::AddReward(int amount, bool showInter) {
    // A second payment for the same offer ends here.
    if (!_offer)
        return;
    SetClaimable(false);
    // Goes before Grant, which marks the data for saving, so that the callback's changes are
    // covered by the same mark.
    RunOnce(_onPaidCallback);
    PearlPayout::Grant(*this, Host().Position(), amount, [this, showInter] { OnPearlsLanded(showInter); });
}

void ClaimReward_Popup::OnPearlsLanded(bool showInter) {
    // Once it is hidden, this popup may be set up for the next reward.
    Action onSuccess = std::exchange(_onClaimSuccessCallback, {});
    // Copies the chest and customer fields, because this action may outlive the current reward.
    Action onInterShown = [chestID = _chestID, isCustomer = _isCustomer] {
        if (chestID)
            DataBucket::LogFishing_ChestCheckInt(*chestID);
        if (isCustomer)
            DataBucket::LogFeeding_Claim(DataBucket::FeedingClaimType::ClaimCheckInter);
    };

    UIManager::Instance()->HidePopup(*this);
    RunOnce(onSuccess);
    if (showInter)
        AdPolicy::InterstitialAfterPopup(
            *this, [] { DataBucket::LogFeeding_Claim(DataBucket::FeedingClaimType::ClaimInter); },
            std::move(onInterShown));
}
