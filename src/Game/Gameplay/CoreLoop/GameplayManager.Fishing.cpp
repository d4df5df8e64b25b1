/*
 * Runs one dive from the deck to the hook's return. The dive starts only from Idle with room in
 * the bag; catches then arrive as events, and the one that fills the bag calls the hook back.
 * _fishCount follows the dive and is settled when the hook is in.
 */
#include "Game/Gameplay/CoreLoop/GameplayManager.h"

#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/UI/Popups/NewFish_Popup.h"
#include "Game/Utils/Data/DataManager.h"

void GameplayManager::StartFishingSession() {
    if (_currentState != GameState::Idle)
        return;
    _fishCount = 0;
    if (IsBagFull()) {
        ShowCharacterBubble(_spriteBagFull);
        return;
    }
    _boatController->ForceResetPhysics();
    ChangeState(GameState::Fishing);
}

void GameplayManager::OnRetractButtonClicked() {
    _hookController->ForceRetract(/*isFullBag=*/false);
}

void GameplayManager::EnterFishing() {
    _hookController->StartFishing(Player().Level(UpgradeType::Hook), Player().Level(UpgradeType::Line));
}

bool GameplayManager::IsBagFull() const {
    return Player().GetFishCount() >= BagCapacity();
}

void GameplayManager::OnFishCaught(const OnFishCaughtEvent& event) {
    // Catches that arrive after the bag has filled, while the hook is still coming up, are
    // ignored.
    if (IsBagFull())
        return;
    // Asked before the fish is added, so that adding it cannot affect the answer.
    const bool isFirstCatch = !Contains(Player().unlockedFishIds, event.fishId);
    Player().AddFishToBag(event.fishId);
    DataBucket::LogFishing_Type(event.fishId);
    ++_fishCount;
    DataManager::Ins->MarkDirty();
    NotifyDataChanged();
    PreloadBagImages();
    if (isFirstCatch)
        NewFish_Popup::AddToQueue(event.fishInstance->Data()->fishVisual);
    if (IsBagFull())
        _hookController->ForceRetract(/*isFullBag=*/true);
}

void GameplayManager::OnHookRetract(const OnHookRetractEvent& /*event*/) {
    // Has to come first, since the exchange below sets the count to 0.
    _fishCaughtInLastDive = _fishCount;
    if (!Player().isNewPlayer)
        DataBucket::LogFishing_Slot(std::exchange(_fishCount, 0));
    ChangeState(GameState::Idle);
}
