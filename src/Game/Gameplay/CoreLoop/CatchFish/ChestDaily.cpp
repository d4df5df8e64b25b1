/*
 * On the first frame and whenever focus returns, compares today's date with the saved one and, if
 * they differ, clears the saved chest list before resetting the chests' visuals.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/ChestDaily.h"

#include "Game/Gameplay/CoreLoop/CatchFish/TreasureChest.h"
#include "Game/Utils/Data/DataManager.h"

bool ChestDaily::TurnToToday() {
    const std::string today = Calendar::Format(Calendar::Today());
    if (Player().lastChestOpenDate == today)
        return false;
    Player().lastChestOpenDate = today;
    Player().dailyOpenedChestIds.clear();
    DataManager::Ins->MarkDirty();
    return true;
}

void ChestDaily::CheckAndResetChests() {
    // The null check must stay first, because TurnToToday uses the manager unchecked.
    if (!DataManager::Ins || !TurnToToday())
        return;
    Log::Info("<color=green>[ChestManager] New Day ({}) Detected! Resetting...</color>", Player().lastChestOpenDate);
    for (const Ref<TreasureChest>& chest : _chests)
        chest->ResetVisual();
}

void ChestDaily::OnFocus(bool focused) {
    if (focused)
        CheckAndResetChests();
}
