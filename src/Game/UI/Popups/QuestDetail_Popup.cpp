/*
 * Runs the board of the current quest, which flies in on Show, flies out on Hide and keeps the
 * hook paused in between. The quest is fetched from QuestManager again at each use, so nothing
 * here goes stale when the quest changes. A finished quest is claimed directly; an unfinished one
 * is completed first, once enough ads are counted in the player data. Both routes meet in Claim,
 * and the popup closes when the pearl flight calls back.
 */
#include "Game/UI/Popups/QuestDetail_Popup.h"

#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/Quest/QuestManager.h"
#include "Game/UI/PearlPayout.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/FishData.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace {

const QuestData* CurrentQuest() {
    return QuestManager::Instance->GetCurrentQuest();
}

// Counts from 1 for the logs, so quest index 0 is reported as 1. Saturating, so that the highest
// index does not overflow.
int QuestNumber() {
    return SaturatingAdd(Player().currentQuestIndex, 1);
}

// With one objective, index 0 is shown, while index 1 fails the test 1 < 1 and its picture is
// hidden. No quest hides both.
void ShowTarget(Image& image, const QuestData* quest, std::size_t objective) {
    const bool exists = quest && objective < quest->objectives.size();
    image.SetActive(exists);
    if (exists)
        image.sprite = quest->objectives[objective].targetFish->fishUpSize;
}

} // namespace

void QuestDetail_Popup::OnCreate() {
    // Read before a flight moves the board: Show flies back to this place, and Hide leaves the
    // board somewhere else.
    _defaultAnchoredPos = _mainBoard->AnchoredPosition();
    _btnClose->onClick.Add(*this, &QuestDetail_Popup::OnClose);
    _btnClaim->onClick.Add(*this, &QuestDetail_Popup::OnClaim);
    _btnAdsComplete->onClick.Add(*this, &QuestDetail_Popup::OnAdsCompleteClicked);
    _btnNextQuest->onClick.Add(*this, &QuestDetail_Popup::OnNextQuestClicked);
    MediationManager::OnAdsStateChange->Add(*this, &QuestDetail_Popup::OnAdsStateChange);
}

void QuestDetail_Popup::Show() {
    RefreshUI();
    BaseUIView::Show();
    SoundController::PlaySound(SoundType::Common_Flying);
    HookController::Instance->SetPaused(true);

    // Tweens left over from a closing flight would pull against the opening one.
    Tween::StopAll(_mainBoard);
    _mainBoard->SetScale(0).SetLocalPosition(ClosedPosition()).SetRotation(-30);
    Sequence(*this)
        .Then(Tween::Scale(_mainBoard, 1.0f, 0.5f, Ease::OutBack))
        .With(Tween::AnchoredPosition(_mainBoard, _defaultAnchoredPos, 0.5f, Ease::OutBack))
        .With(Tween::Rotation(_mainBoard, 0, 0.4f, Ease::OutBack));
}

void QuestDetail_Popup::Hide() {
    SoundController::PlaySound(SoundType::Common_PopIn);
    HookController::Instance->SetPaused(false);

    Tween::StopAll(_mainBoard);
    // The view is hidden when the 0.7 second flight ends, or the board would vanish at once. The
    // hook is already released when the flight starts.
    Sequence(*this)
        .Then(Tween::Scale(_mainBoard, 0.0f, 0.7f, Ease::InBack))
        .With(Tween::LocalPosition(_mainBoard, ClosedPosition(), 0.7f, Ease::InBack))
        .With(Tween::Rotation(_mainBoard, 30, 0.7f, Ease::InBack))
        .OnComplete(*this, [this] { BaseUIView::Hide(); });
}

// In the canvas's own space, so that the flight holds while the camera follows the hook.
Vec2 QuestDetail_Popup::ClosedPosition() const {
    return Host().WorldToLocal(_closePositionRef->Position());
}

void QuestDetail_Popup::RefreshUI() {
    const QuestData* quest = CurrentQuest();
    _txtTitle->SetText(quest ? quest->GetGeneratedTitle() : "All Done!");
    ShowTarget(*_imgFish1, quest, 0);
    ShowTarget(*_imgFish2, quest, 1);
    if (!quest) {
        _btnClaim->SetActive(false);
        _btnAdsComplete->SetActive(false);
        return;
    }

    const bool complete = QuestManager::Instance->IsCurrentQuestComplete();
    // The two offers exclude each other: a complete quest can be claimed, an incomplete one can be
    // skipped with ads.
    _btnClaim->interactable = complete;
    _btnAdsComplete->interactable = !complete;
    _txtAdsBtn->SetText(fmt::format("Get ({}/{})", Player().currentQuestAdsWatched, quest->adsToSkip));
    _txtClaimBtn->SetText(fmt::format("{} {}", complete ? "Claim" : "Reward", quest->rewardPearls));
}

void QuestDetail_Popup::OnClose() {
    UIManager::Instance()->HidePopup(*this);
    SoundController::PlaySound(SoundType::Button_OnClose);
}

void QuestDetail_Popup::OnClaim() {
    SoundController::PlaySound(SoundType::Button_OnClamp);
    DataBucket::LogMission_Complete(QuestNumber());
    Claim();
}

void QuestDetail_Popup::OnAdsCompleteClicked() {
    SoundController::PlaySound(SoundType::Button_OnClamp);
    // Off before the request, so that a second tap cannot ask for another ad while this one is
    // pending.
    _btnAdsComplete->interactable = false;
    _isWaitingForAd = true;
    MediationManager::Instance()->ShowRewarded(*this, [this](bool earned) {
        _isWaitingForAd = false;
        if (earned) {
            OnAdEarned();
        } else {
            Log::Info("Reward failed or closed early");
            _btnAdsComplete->interactable = true;
        }
    });
}

// An ad that is closed early calls nothing back.
void QuestDetail_Popup::OnAdsStateChange(bool isShowing) {
    // The flag limits this to ads asked for here. The exchange clears it, so that later state
    // changes leave the button alone.
    if (!isShowing && std::exchange(_isWaitingForAd, false))
        _btnAdsComplete->interactable = true;
}

void QuestDetail_Popup::OnAdEarned() {
    int& watched = Player().currentQuestAdsWatched;
    watched = SaturatingAdd(watched, 1);
    DataManager::Ins->MarkDirty();
    DataBucket::LogMission_Reward(QuestNumber());
    const QuestData* quest = CurrentQuest();
    if (!quest)
        return;

    RefreshUI();
    // At least one ad is needed, even if adsToSkip is 0. With adsToSkip 3, the first two ads
    // return below and the third goes on to the claim.
    const int needed = std::max(quest->adsToSkip, 1);
    if (watched < needed) {
        Log::Info("[Quest] Progress: {}/{}", watched, needed);
        return;
    }
    // Must follow RefreshUI, which turns the ad button on again while the quest is incomplete.
    // Otherwise it could be tapped during the half second before the claim.
    DisableOffers();
    Tween::Delay(*this, 0.5f, [this] { CompleteAndClaim(); });
}

void QuestDetail_Popup::OnNextQuestClicked() {
    SoundController::PlaySound(SoundType::Button_OnClamp);
    CompleteAndClaim();
}

void QuestDetail_Popup::DisableOffers() {
    _btnClaim->interactable = false;
    _btnAdsComplete->interactable = false;
}

void QuestDetail_Popup::CompleteAndClaim() {
    // Claim does not check for completion itself, so the quest has to be completed before it.
    QuestManager::Instance->InstantCompleteQuest();
    Claim();
}

void QuestDetail_Popup::Claim() {
    const QuestData* quest = CurrentQuest();
    if (!quest)
        return;
    // Also stops a second claim while the pearls fly. The quest was fetched before ClaimReward, so
    // the amount shown belongs to the quest just claimed.
    DisableOffers();
    QuestManager::Instance->ClaimReward();
    PlayFlyPearlEffect(_mainBoard->Position(), quest->rewardPearls);
}

void QuestDetail_Popup::PlayFlyPearlEffect(Vec2 startPos, int amount) {
    PearlPayout::Fly(*this, startPos, amount, [this] { UIManager::Instance()->HidePopup(*this); });
}
