/*
 * Shows all species, reveals new discoveries and turns their stars into progress towards the
 * chests. A click on a mystery sends stars flying; when the last one lands the species is marked
 * as seen, and the counter runs from the saved total up to the stars of all seen species. The new
 * total is saved when that count ends, and the chests are then refreshed. A ready chest opens the
 * claim popup, which pays the pearls and records the milestone. Showing the popup rebuilds the
 * grid and resumes a count that was cut short.
 */
#include "Game/UI/Popups/Collection_Popup.h"

#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Buttons/LateCloseButton.h"
#include "Game/UI/Items/FishCollectionItem.h"
#include "Game/UI/Items/FishInfoBoard.h"
#include "Game/UI/Popups/ClaimReward_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/GameContent.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace {

constexpr float STAR_BURST_DURATION = 0.3f;
constexpr float STAR_FLIGHT_DURATION = 0.5f;

bool IsClaimed(int milestoneIndex) {
    return Contains(Player().claimedMilestoneIndexes, milestoneIndex);
}

} // namespace

void Collection_Popup::OnCreate() {
    _btnClose->onClick.Add(*this, &Collection_Popup::OnClose);
    // Copies the running index into each handler, so that every button knows its own chest.
    for (int index = 0; const MilestoneChestUI& chest : _chestUIs)
        chest.btnClaim->onClick.Add(*this, [this, own = index++] { OnChestClicked(own); });
}

void Collection_Popup::Show() {
    RefreshCollection();
    // Starts from the saved total rather than the stars of the seen species, so that the
    // difference can still be counted up below.
    UpdateProgressUI(static_cast<float>(Player().savedStars));
    UpdateChestsState(Player().savedStars);
    ZoomAndFadeIn();
    MediationManager::Instance()->ShowMrec(true);
    ShowCloseButtonLate(_btnClose, 3);
    // The game may have been left in the middle of a count-up.
    UpdateProgressAnim();
}

void Collection_Popup::Hide() {
    MediationManager::Instance()->ShowMrec(false);
    // The shaking loops without end, so it must be stopped here. UpdateChestsState starts it again
    // at the next Show.
    for (const MilestoneChestUI& chest : _chestUIs)
        chest.shakeTween.Stop();
    ZoomAndFadeOut();
}

void Collection_Popup::OnClose() {
    SoundController::PlaySound(SoundType::Button_OnClose);
    UIManager::Instance()->HidePopup(*this);
}

// Builds the cells anew from the player's data. The selection is dropped first, since it refers to
// a cell about to be destroyed.
void Collection_Popup::RefreshCollection() {
    _currentSelectedItem = nullptr;
    _infoBoard->ResetToHidden();
    for (const auto& cell : _contentContainer->Children())
        cell->SetActive(false).Destroy();
    for (const FishData* fish : GameContent::Get().Species()) {
        const bool isUnlocked = Contains(Player().unlockedFishIds, fish->id);
        FishCollectionItem& cell = _itemPrefab.Instantiate(_contentContainer);
        cell.Host().SetName(fish->id);
        // An unlocked species that has not been seen yet becomes a mystery.
        cell.Setup(*fish, isUnlocked, isUnlocked && !Contains(Player().seenFishIds, fish->id),
                   [this](FishCollectionItem& clicked) { OnItemClicked(clicked); });
    }
}

void Collection_Popup::OnItemClicked(FishCollectionItem& clickedItem) {
    const FishData& fish = clickedItem.GetData();
    if (clickedItem.IsMystery()) {
        clickedItem.Reveal();
        SoundController::PlaySound(SoundType::Common_Unlock);
        // The species counts as seen only when the stars have arrived, so the counter starts to
        // move as they land.
        PlayStarFlyEffect(clickedItem.Host().Position(), fish.stars, [this, &fish] { MarkSeen(fish); });
    } else {
        SoundController::PlaySound(SoundType::Button_OnClick);
    }

    // Another click on the selected fish leaves the board as it is, instead of sliding it in and
    // out again.
    if (_currentSelectedItem.Get() == &clickedItem)
        return;
    if (_currentSelectedItem)
        _currentSelectedItem->SetSelectedState(false);
    _currentSelectedItem = clickedItem;
    clickedItem.SetSelectedState(true);
    _infoBoard->ShowInfo(fish);
    Log::Info("Selected Fish: {}", fish.fishName);
}

void Collection_Popup::MarkSeen(const FishData& fish) {
    // Keeps the list free of duplicates when a species is reported twice.
    if (Contains(Player().seenFishIds, fish.id))
        return;
    Player().seenFishIds.push_back(fish.id);
    DataManager::Ins->MarkDirty();
    UpdateProgressAnim();
}

// A species has at least one star, and the last to set out is the last to arrive.
void Collection_Popup::PlayStarFlyEffect(Vec2 startPos, int count, Action onComplete) {
    Tween::Delay(*this, 0.6f, [] { SoundController::PlaySound(SoundType::Common_Star); });
    const Vec2 target = _effectContainer->WorldToLocal(_txtStarCount->Host().Position());
    for (int i = 0; i < count; ++i) {
        SoundController::PlaySound(SoundType::Common_OnPop);
        const Ref<Object> star = _starFlyPrefab.Instantiate(_effectContainer);
        star->SetPosition(startPos).SetScale(0);
        const Vec2 burst = _effectContainer->WorldToLocal(startPos + Random().Direction());
        const float angle = Random().Between(-180, 180);
        // Each star bursts for 0.3 seconds, waits 0.05 longer than the one before and flies for
        // 0.5. Three stars thus land after 0.8, 0.85 and 0.9 seconds.
        const Sequence flight = Sequence(*this)
                                    .Then(Tween::Scale(star, 1.0f, STAR_BURST_DURATION, Ease::OutBack))
                                    .With(Tween::LocalPosition(star, burst, STAR_BURST_DURATION))
                                    .With(Tween::Rotation(star, angle, STAR_BURST_DURATION))
                                    .Wait(0.05f * static_cast<float>(i))
                                    .Then(Tween::LocalPosition(star, target, STAR_FLIGHT_DURATION, Ease::InQuad))
                                    .With(Tween::Rotation(star, 0, STAR_FLIGHT_DURATION, Ease::Linear))
                                    .Call([star] { star->Destroy(); });
        if (i == count - 1)
            flight.OnComplete(*this, std::exchange(onComplete, {}));
    }
}

// Counts up to the stars of all seen species. With 10 saved and 13 seen it runs to 13; when
// nothing is new it does nothing.
void Collection_Popup::UpdateProgressAnim() {
    const int start = Player().savedStars;
    const int sum = GameContent::Get().StarsOf(Player().seenFishIds);
    if (start >= sum)
        return;
    // A reveal during a count-up takes it over, so that the counter never runs backwards.
    _countUp.Stop();
    // Starts from the number on display, while `start` remains the saved total. If a count from 10
    // to 13 is taken over at 11 by one to 15, the milestones are still checked from 10.
    _countUp = Tween::Value(*this, _shownStars, static_cast<float>(sum), 1, Tween::DEFAULT_EASE,
                            [this](float stars) { UpdateProgressUI(stars); });
    _countUp.OnComplete(*this, [this, start, sum] {
        Player().savedStars = sum;
        DataManager::Ins->MarkDirty();
        GameplayManager::Instance->NotifyDataChanged();
        CheckMilestoneReward(start, sum);
        UpdateChestsState(sum);
        UpdateProgressUI(static_cast<float>(sum));
    });
}

// Cuts the value to the bar's range, and drops the fraction for the label: 11.9 shows as 11.
void Collection_Popup::UpdateProgressUI(float starVal) {
    _shownStars = std::clamp<float>(starVal, 0, MAX_STARS);
    _txtStarCount->SetNumber(static_cast<int>(_shownStars));
    _imgProgressFill->fill = _shownStars / MAX_STARS;
}

void Collection_Popup::CheckMilestoneReward(int oldVal, int newVal) {
    // A milestone at 20 is reached by going from 18 to 20, but not again from 20 to 23. This just
    // logs it; the reward waits for a click on the chest.
    for (const StarMilestone& milestone : STAR_MILESTONES)
        if (oldVal < milestone.stars && milestone.stars <= newVal)
            Log::Info("<color=yellow>REWARD REACHED! Milestone: {} Stars</color>", milestone.stars);
}

// Gives each chest one of three looks: claimed and open, ready with light and shaking, or closed
// and still.
void Collection_Popup::UpdateChestsState(int currentStars) {
    for (std::size_t index = 0; index < _chestUIs.size(); ++index) {
        MilestoneChestUI& chest = _chestUIs.at(index);
        const bool isClaimed = IsClaimed(static_cast<int>(index));
        const bool isReady = !isClaimed && currentStars >= STAR_MILESTONES.at(index).stars;
        chest.chestImage->sprite = isClaimed ? _iconOpened : _iconClosed;
        // The open and closed pictures may differ in size.
        chest.chestImage->SetNativeSize();
        chest.lightObj->SetActive(isReady);
        chest.btnClaim->interactable = isReady;
        if (!isReady) {
            chest.shakeTween.Stop();
            chest.chestImage->Host().SetRotation(0);
        } else if (!chest.shakeTween.IsAlive()) {
            // Rocks between -10 and 10 degrees. A shake already running is left alone, so that a
            // refresh does not make it jump.
            chest.shakeTween = Tween::Rotation(chest.chestImage, 10, 0.3f, Ease::Linear).From(-10).Loop(Cycle::Yoyo);
        }
    }
}

void Collection_Popup::OnChestClicked(int index) {
    SoundController::PlaySound(SoundType::Button_OnClick);
    const StarMilestone& milestone = STAR_MILESTONES.at(static_cast<std::size_t>(index));
    if (Player().savedStars < milestone.stars) {
        Log::Info("Need {} stars to unlock!", milestone.stars);
        return;
    }
    if (IsClaimed(index))
        return;

    // Logged counting from one, so index 0 is chest 1.
    DataBucket::LogCollection_Chest(index + 1);
    MediationManager::Instance()->ShowMrec(false);
    const Ref<ClaimReward_Popup> claim = UIManager::Instance()->ShowPopup<ClaimReward_Popup>(true);
    if (!claim)
        return;
    // Setup goes first because it clears the paid callback set below. The wrapper drops the
    // refresh if this popup is gone by the time the pearls land.
    claim->Setup(std::nullopt, milestone.reward, /*isCustomer=*/false, WhileAlive(*this, [this, index] {
                     UpdateChestsState(Player().savedStars);
                     Log::Info("Claimed Chest {} reward successfully!", index);
                 }));
    // Needs no wrapper, as it touches only the player's data. The milestone must be recorded with
    // the payment even if this popup is gone.
    claim->SetPaidCallback([index] { Player().claimedMilestoneIndexes.push_back(index); });
    claim->SetCloseCallback(WhileAlive(*this, [this] {
        // The ad returns only if the collection is still on screen.
        if (IsActiveInHierarchy())
            MediationManager::Instance()->ShowMrec(true);
    }));
}
