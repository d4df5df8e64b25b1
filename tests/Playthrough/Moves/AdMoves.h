#pragma once

#include "Playtest/Playtest.h"

namespace Moves {

// Sits through the ad-break notice, if it is up, and closes a full-screen ad as soon as it may be closed.
// Returns whether there was one.
bool CloseAd(Playtest& game);
// Waits for the rewarded ad that has just been asked for, watches it to its reward and closes it.
void WatchRewardedAd(Playtest& game);

} // namespace Moves
