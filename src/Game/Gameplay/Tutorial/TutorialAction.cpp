/*
 * Runs a step as a routine on the tutorial manager and offers the steps shared helpers for input,
 * zones and camera. Execute starts the routine, Play does the waiting, and the callback fires
 * after Play has finished.
 */
#include "Game/Gameplay/Tutorial/TutorialAction.h"

#include "Game/Gameplay/AdPolicy.h"
#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/Tutorial/TutorialManager.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "TessalySDK/Mediation/MediationManager.h"

void TutorialAction::Execute(Action onComplete) const {
    MediationManager::Instance()->ShowBanner(AdPolicy::AdsInOnboarding());
    TutorialManager::Instance->StartRoutine(PlayAndReport(std::move(onComplete)));
}

// The callback is taken by value and so lives in the routine's frame. The action itself must
// outlive the routine, which the scenario copy held by RunScenario ensures.
Routine TutorialAction::PlayAndReport(Action onComplete) const {
    co_await Play();
    onComplete();
}

// The sign is dropped, so -0.5 counts just as 0.5 does, while 0.05 is ignored.
bool TutorialAction::HasStickInput() {
    return std::abs(Gameplay_Screen::Instance->UIInputDirection()) > 0.1f;
}

// Asks for the zone instead of listening for it: the cook may be standing there already.
Routine TutorialAction::HoldCookIn(InteractionZoneType zone) {
    co_await Until{[zone] { return BoatController::Instance->CurrentZone() == zone; }};
    Gameplay_Screen::Instance->Tutorial_SetJoystick(false);
}

void TutorialAction::SingleOut(InteractionZoneType zone) {
    using enum InteractionZoneType;
    BoatController& boat = *BoatController::Instance;
    for (const InteractionZoneType other : {Fishing, Cooking, Trading})
        if (other != zone)
            boat.LockZone(other);
    boat.ForceHideLabels();
    boat.ForceShowLabel(zone);
}

Routine TutorialAction::ShowStation(float x, float travelTime) {
    GameplayManager& game = *GameplayManager::Instance;
    // The flag spans both camera moves, including the extra 0.1 second after each.
    game.tutCutscene = true;
    game.Tutorial_ZoomCamera(2.5f, travelTime, {});
    game.Tutorial_MoveCamera(x, travelTime, {});
    co_await Seconds{travelTime + 0.1f};
    game.Tutorial_ZoomCamera(5, 1, {});
    co_await Seconds{1.1f};
    game.tutCutscene = false;
}
