#pragma once

#include "Playtest/Playtest.h"

namespace Moves {

enum class Claim { Plain, Doubled };

// Taps the first dish on the tray as soon as it would be thrown.
void ThrowMeat(Playtest& game);
// Waits for the claim popup and takes its reward. Ends when the popup has gone, and any ad after it.
void ClaimReward(Playtest& game, Claim claim = Claim::Plain);
// From the open tray: throws every piece and claims every reward, until the last morsel is eaten.
void FeedCustomers(Playtest& game, Claim claim = Claim::Plain);
// Pushes the joystick until the tray has closed.
void LeaveTrading(Playtest& game);

} // namespace Moves
