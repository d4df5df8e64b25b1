#pragma once

#include "Game/Utils/Prelude.h"

// When the game asks for ads. Whether one is then shown is the ad facade's business.
namespace AdPolicy {

// The pause between a popup's closing and its interstitial, in game time.
constexpr float INTERSTITIAL_DELAY = 0.5f;

// The remote switch that allows interstitials and the banner during onboarding.
bool AdsInOnboarding();
// Whether this player gets them: one who is no longer new, or anybody while that switch is on.
bool AdsAllowed();

// Asks for an interstitial that much game time later, and calls `onShown` when one was shown.
void InterstitialAfter(Owner owner, float delay, Action onShown = {});
// The same for a popup that has just hidden itself. `onReady` is called at once if an interstitial is ready now.
void InterstitialAfterPopup(Owner owner, const Action& onReady, Action onShown);

} // namespace AdPolicy
