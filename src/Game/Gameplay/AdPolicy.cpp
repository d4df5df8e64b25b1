/*
 * Decides from the player's progress and a remote switch whether ads may be asked for, and delays
 * interstitial requests by a tween tied to the owner.
 */
#include "Game/Gameplay/AdPolicy.h"

#include "Game/Utils/Data/DataManager.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/TY_Data.h"

namespace AdPolicy {

bool AdsInOnboarding() {
    return TY_Data::GetBoolData("enable_interandbanner_in_onboarding");
}

bool AdsAllowed() {
    return !Player().isNewPlayer || AdsInOnboarding();
}

void InterstitialAfter(Owner owner, float delay, Action onShown) {
    Tween::Delay(owner, delay, [owner, onShown = std::move(onShown)] {
        MediationManager::Instance()->ShowInterstitials(owner, [onShown](bool shown) {
            // A request that showed nothing ends silently here.
            if (shown && onShown)
                onShown();
        });
    });
}

// Being ready only triggers the early callback; the delayed request is made either way.
void InterstitialAfterPopup(Owner owner, const Action& onReady, Action onShown) {
    if (MediationManager::Instance()->IsInterReady())
        onReady();
    InterstitialAfter(owner, INTERSTITIAL_DELAY, std::move(onShown));
}

} // namespace AdPolicy
