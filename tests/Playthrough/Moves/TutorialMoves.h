#pragma once

#include "Playtest/Playtest.h"

// The tutorial as an attentive player goes through it. Each lesson starts where the one before it ends.
namespace Moves {

// From the first launch, through the consent form and the opening scene, until the hand points at the joystick.
void WatchOpening(Playtest& game, bool acceptConsent = true);
// Casts until there is a fish in the bag.
void LearnFishing(Playtest& game);
// Walks to the grill when the joystick is back, and presses Start after the knife's demonstration.
void WatchKnifeDemonstration(Playtest& game);
// The same, then cooks the whole bag and returns to the deck.
void LearnCooking(Playtest& game);
// Serves all the meat, and walks away when the hand says so.
void LearnTrading(Playtest& game);
// Opens the upgrades, buys the one on show or not, and closes popups until the daily reward is up.
void LearnUpgrading(Playtest& game, bool buy = true);

// All of them. The daily reward is left open.
void PlayTutorial(Playtest& game, bool acceptConsent = true);

} // namespace Moves
