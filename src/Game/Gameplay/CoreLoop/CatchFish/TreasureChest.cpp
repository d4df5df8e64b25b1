/*
 * Opens a chest when the hook touches it, notes its id in the player's list for the day and offers
 * the reward in a popup. On the first frame a chest that is already listed is hidden. The hook is
 * paused once the popup exists, and the callback handed to the popup lets it go on.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/TreasureChest.h"

#include "Game/Gameplay/CoreLoop/CatchFish/ChestDaily.h"
#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/UI/Popups/ClaimReward_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Data/DataManager.h"

void TreasureChest::OnCreate() {
    // Taken before any opening swaps the sprite, so that ResetVisual can bring it back.
    _closedSprite = _renderer->sprite;
}

void TreasureChest::ResetVisual() {
    // A shrink that is still running would take the chest away again.
    Tween::StopAll(Host());
    _isOpened = false;
    _renderer->sprite = _closedSprite;
    Host().SetActive(true).SetScale(1).Get<Collider>().SetEnabled(true);
}

void TreasureChest::CheckDailyReset() {
    if (ChestDaily::TurnToToday())
        Log::Info("[Chest] New Day Detected: Resetting Chests...");
    if (Contains(Player().dailyOpenedChestIds, _chestID))
        SetActive(false);
}

void TreasureChest::OnContactEnter(const Contact& contact) {
    const Object& other = contact.other.Host();
    if ((other.layer & _hookLayer) != 0)
        OpenChest(other.Find<HookController>());
}

void TreasureChest::OpenChest(Ref<HookController> hook) {
    if (_isOpened)
        return;
    // Midnight may have passed unnoticed, and yesterday's chests must not be counted as today's.
    _daily->CheckAndResetChests();
    // Set after the day check, because ResetVisual clears this flag. From here on, further
    // contacts are ignored.
    _isOpened = true;
    DataBucket::LogFishing_ChestClaim(_chestID);
    if (!Contains(Player().dailyOpenedChestIds, _chestID)) {
        Player().dailyOpenedChestIds.push_back(_chestID);
        DataManager::Ins->MarkDirty();
    }
    Log::Info("<color=yellow>[Chest] Opened! Reward: {}</color>", _rewardAmount);

    _openFX->Play();
    _renderer->sprite = _openedSprite;
    Tween::ShakeRotation(_renderer, 15, 0.5f);
    OnHookInteract(hook);
    if (!_destroyOnOpen)
        return;
    // The shrink takes half a second, and the chest should not be touched during it.
    Host().Get<Collider>().SetEnabled(false);
    Tween::Scale(*this, 0.0f, 0.5f).OnComplete(*this, [this] { SetActive(false); });
}

void TreasureChest::OnHookInteract(Ref<HookController> hook) {
    const auto popup = UIManager::Instance()->ShowPopup<ClaimReward_Popup>(true);
    // Without a popup nothing would resume the hook, so it must not be paused before this check.
    if (!popup)
        return;
    if (hook)
        hook->SetPaused(true);
    popup->Setup(_chestID, _rewardAmount, /*isCustomer=*/false, WhileAlive(hook, [hook] { hook->SetPaused(false); }));
}
