/*
 * Formats the inventory counts for the views that show them.
 */
#pragma once

#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

// Writes such as "3/5".
inline void ShowCount(Label& label, int count, int outOf) {
    label.SetText(fmt::format("{0}/{1}", count, outOf));
}

// Fish and meat are each measured against the same capacity: 3 fish and 2 meat with room for 5
// read "3/5" and "2/5".
inline void ShowInventory(const OnInventoryChangedEvent& inventory, Label& fishBag, Label& meat) {
    ShowCount(fishBag, inventory.currentFishCount, inventory.maxCapacity);
    ShowCount(meat, inventory.currentMeatCount, inventory.maxCapacity);
}
