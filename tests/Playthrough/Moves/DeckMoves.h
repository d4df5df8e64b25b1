#pragma once

#include "Game/Utils/EventBus/Events.h"
#include "Playtest/Playtest.h"

#include <optional>

// What a player does on deck and on a dive, by touches alone. Each throws PlaytestError when it does not come off.
namespace Moves {

// For a returning player: sits through the loading and dismisses whatever comes up, until the joystick answers.
void ReachDeck(Playtest& game);

// Holds the joystick that way for one frame, with y up and 1 for all the way. The finger stays down.
void Steer(Playtest& game, Vec2 direction);

// Walks until the zone's start button shows, and lets go.
void WalkTo(Playtest& game, InteractionZoneType zone);

// Walks to the fishing zone and casts.
void Dive(Playtest& game);

// Steers after the nearest fish, of that species if one is named, until the bag holds that many more or the line is
// being reeled in, and lets go. Returns how many were caught.
int CatchFish(Playtest& game, int count = 1, std::string_view species = {});

// The way from the hook to the nearest fish whose picture is on the screen, as a player sees them; none while no fish
// is in sight.
std::optional<Vec2> TowardsNearestFishInSight();

// Steers the hook at the chest until it opens, and lets go.
void OpenChest(Playtest& game, std::string_view chestId);

// Presses the retract button, if the hook is not on its way up already, and waits until it is back on board.
void ReelIn(Playtest& game);

} // namespace Moves
