/*
 * Runs the daily claim. Whether a claim is open is read from the player data into _canClaimToday,
 * which then drives the cells, the button and the claim itself, so CheckDailyStatus has to run
 * before UpdateUI whenever the date may have changed. A claim uses up that flag, pays the day at
 * the stored index, saves the date and the next index, and then redraws. The reward is either one
 * level on an upgrade track or a payout of pearls.
 */
#include "Game/UI/Popups/DailyReward_Popup.h"

#include "Game/Gameplay/CoreLoop/CatchFish/TreasureChest.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Items/DailyRewardItem.h"
#include "Game/UI/PearlPayout.h"
#include "Game/UI/Popups/Reward_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/GameContent.h"
#include "Game/Utils/UI/UIAnimationHelper.h"

namespace {

Sprite IconOf(UpgradeType track, int level) {
    return EntryForLevel(GameContent::Get().Track(track).levels, level).icon;
}

// The new level is already stored when this runs, so if no popup comes back the player misses the
// picture but keeps the upgrade.
void ShowUpgradeRewardPopup(UpgradeType track, int newLevel) {
    if (const Ref<Reward_Popup> popup = UIManager::Instance()->ShowPopup<Reward_Popup>(true))
        popup->Setup(IconOf(track, newLevel));
}

} // namespace

// Days count from zero: index 2 is the third cell and index 6 the seventh. An empty result means
// the day pays pearls.
std::optional<UpgradeType> DailyReward_Popup::TrackRaisedOn(std::size_t day) {
    switch (day) {
    case 2: return UpgradeType::Hook;
    case 6: return UpgradeType::Knife;
    default: return std::nullopt;
    }
}

// Clamps the stored index to a valid cell: -1 gives 0 and 9 gives 6. The lower bound is applied
// before the cast, since a negative int would turn into a huge size_t.
std::size_t DailyReward_Popup::NextDay() {
    return std::min(static_cast<std::size_t>(std::max(Player().dailyLoginDayIndex, 0)), DAYS - 1);
}

void DailyReward_Popup::OnCreate() {
    _btnClose->onClick.Add(*this, &DailyReward_Popup::OnClose);
    _btnClaim->onClick.Add(*this, &DailyReward_Popup::OnClaim);
    _btnDebugReset->onClick.Add(*this, &DailyReward_Popup::OnDebugNextDay);
}

// The date can change while the player is in another app, so an open popup reads its status again
// on return. A hidden one skips this because Show does the same work.
void DailyReward_Popup::OnFocus(bool focused) {
    if (!focused || !IsActiveInHierarchy())
        return;
    Log::Info("[DailyReward] App Focus -> Refreshing UI...");
    CheckDailyStatus();
    UpdateUI();
}

void DailyReward_Popup::Show() {
    CheckDailyStatus();
    UpdateUI();
    SoundController::PlaySound(SoundType::Common_Flying);
    // Hide slides the panel away, so its position is put back before the next swing.
    _mainPanelRect->SetAnchoredPosition({0, 0});
    // The sway is handed over as a callback and not started here, because both motions rotate the
    // same panel.
    UIAnimationHelper::SwingIn(_mainPanelRect, 60, 1.2f, [this] { StartIdleSway(); });
    UIAnimationHelper::FadeIn(_canvasGroup, 0.3f, Ease::OutQuad);
}

void DailyReward_Popup::Hide() {
    // The sway loops, so it is stopped here before the panel slides out.
    _idleSequence.Stop();
    UIAnimationHelper::FadeOut(_canvasGroup, 0.3f, Ease::InQuad);
    UIAnimationHelper::SlideOut(_mainPanelRect, SlideDirection::FromTop, 0.25f, Ease::InQuad);
}

void DailyReward_Popup::CheckDailyStatus() {
    _canClaimToday = Player().CanClaimDailyReward();
}

// Derives each cell from the next index and the claim flag. With index 3 and a claim open, cells 0
// to 2 are Claimed, 3 is Current and 4 to 6 are Locked. After that claim the index is 4, so cells
// 0 to 3 are Claimed, cell 3 is also marked as today's, and cell 4 stays Locked.
void DailyReward_Popup::UpdateUI() {
    const std::size_t next = NextDay();
    for (std::size_t day = 0; day < DAYS; ++day) {
        DailyItemState state = day < next ? DailyItemState::Claimed : DailyItemState::Locked;
        if (day == next && _canClaimToday)
            state = DailyItemState::Current;
        const std::optional<UpgradeType> track = TrackRaisedOn(day);
        const bool isTodayClaimed = !_canClaimToday && day + 1 == next;
        const bool isMaxLevel = track && Player().Level(*track) >= MAX_LEVEL;
        _items.at(day)->Setup(static_cast<int>(day), _coinRewards.at(day), state, isTodayClaimed, isMaxLevel);
        // A day already passed shows the level the player has now, a coming day the level it would
        // raise to. At Hook level 3 that is the icon of level 3 or of level 4.
        if (track)
            _items.at(day)->SetLevelIcon(IconOf(*track, Player().Level(*track) + (day < next ? 0 : 1)));
    }
    _btnClaim->interactable = _canClaimToday;
    _txtClaim->SetText(_canClaimToday ? "Claim" : "Claimed");
}

void DailyReward_Popup::StartIdleSway() {
    _idleSequence = Sequence(*this)
                        .Then(Tween::Rotation(_mainPanelRect, 1, 2, Ease::InOutSine))
                        .Then(Tween::Rotation(_mainPanelRect, -1, 2, Ease::InOutSine))
                        .Loop(Cycle::Yoyo)
                        .RealTime();
}

void DailyReward_Popup::OnClaim() {
    // The flag is cleared before anything is paid, so a second tap returns here. UpdateUI below
    // relies on the cleared flag too.
    if (!std::exchange(_canClaimToday, false))
        return;
    SoundController::PlaySound(SoundType::Button_OnClamp);
    PlayerData& player = Player();
    player.totalDaysClaimed = SaturatingAdd(player.totalDaysClaimed, 1);
    DataBucket::LogDaily_Reward(player.totalDaysClaimed);

    // Read before the index moves on, so that the reward belongs to the day being claimed.
    const std::size_t day = NextDay();
    GiveReward(day);
    player.lastDailyClaimTime = Calendar::Format(Calendar::Today());
    // Wraps after the last day: 5 becomes 6, and 6 becomes 0.
    player.dailyLoginDayIndex = static_cast<int>((day + 1) % DAYS);
    DataManager::Ins->MarkDirty();
    GameplayManager::Instance->NotifyDataChanged();
    UpdateUI();
}

// Raises the day's track by one level if it has one below MAX_LEVEL, and otherwise pays the day's
// pearls. With Hook at its maximum, index 2 pays 1500. This popup is hidden from the payout's
// callback in the pearl case; the upgrade case leaves it open.
void DailyReward_Popup::GiveReward(std::size_t day) {
    const std::optional<UpgradeType> track = TrackRaisedOn(day);
    if (track && Player().Level(*track) < MAX_LEVEL) {
        const int newLevel = Player().Level(*track) + 1;
        Player().SetLevel(*track, newLevel);
        ShowUpgradeRewardPopup(*track, newLevel);
    } else {
        PearlPayout::Grant(*this, _items.at(day)->Host().Position(), _coinRewards.at(day),
                           [this] { UIManager::Instance()->HidePopup(*this); });
    }
}

void DailyReward_Popup::OnClose() {
    SoundController::PlaySound(SoundType::Button_OnClose);
    UIManager::Instance()->HidePopup(*this);
}

// Sets the stored dates back to yesterday instead of moving the clock. The day index is left
// alone, so the next claim pays the next cell. The list of opened chests is cleared as well, and
// the chests in the scene are reset to match.
void DailyReward_Popup::OnDebugNextDay() {
    PlayerData& player = Player();
    player.lastDailyClaimTime = Calendar::Format(Calendar::Today() - std::chrono::days{1});
    player.lastChestOpenDate = player.lastDailyClaimTime;
    player.dailyOpenedChestIds.clear();
    DataManager::Ins->MarkDirty();
    for (TreasureChest* chest : Scene::FindAll<TreasureChest>())
        chest->ResetVisual();
    CheckDailyStatus();
    UpdateUI();
    Log::Info("<color=cyan>[CHEAT] Đã tua sang ngày mới!</color>");
}
