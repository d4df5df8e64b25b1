#pragma once

#include "Game/Utils/Prelude.h"

// How every popup pays pearls. They fly from a world position to the counter overlay; when they have landed the
// overlay closes, `onLanded` runs if its owner is still there, and the game's counters are refreshed.
namespace PearlPayout {

// Adds the pearls to the player's and marks them for saving, then flies them.
void Grant(Owner owner, Vec2 from, int amount, Action onLanded = {});
// The flight alone, for pearls that have been added already.
void Fly(Owner owner, Vec2 from, int amount, Action onLanded = {});

} // namespace PearlPayout
