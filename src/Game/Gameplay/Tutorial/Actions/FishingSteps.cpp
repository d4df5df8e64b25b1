/*
 * Brings in the boat and the first customer, shows the order, then teaches walking and casting.
 * Steps 1 and 2 are cut-scenes paced by delays and callbacks, with the stations locked. Step 3
 * unlocks fishing and hands over the joystick, and step 4 repeats until there is a catch or the
 * bag is full, then starts the cooking scenario.
 */
#include "Game/Gameplay/Tutorial/Actions/FishingSteps.h"

#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/Tutorial/TutorialManager.h"
#include "Game/UI/Popups/Main_Popup.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/Utils/EventBus/EventBus.h"

Routine Action_Fishing_Step1::Play() const {
    if (Gameplay_Screen::Instance)
        Gameplay_Screen::Instance->Tutorial_SetUIState(/*showJoy=*/false, /*showButtons=*/false, /*showStats=*/false);
    if (auto* overlay = Scene::Find<Main_Popup>())
        overlay->SetButtonsVisible(false);
    // None matches no station, so all three are locked here, and each later has to be unlocked by
    // the step that teaches it.
    SingleOut(InteractionZoneType::None);
    BoatController::Instance->MoveToGameplayPosition();

    co_await Seconds{2.5f};
    GameplayManager::Instance->SpawnNextCustomer();
    co_await Seconds{1.5f};
}

Routine Action_Fishing_Step2::Play() const {
    BoatController& boat = *BoatController::Instance;
    GameplayManager& game = *GameplayManager::Instance;

    boat.PlayAlertAnim({});
    co_await Seconds{1.5f};
    bool zoomedIn = false;
    // Two callbacks in a chain: the end of the walk starts the zoom, and the end of the zoom sets
    // the flag that the step waits for.
    boat.ScriptMoveCharacterTo(3.2f, WhileAlive(TutorialManager::Instance, [&game, &zoomedIn] {
                                   game.Tutorial_ZoomCamera(
                                       4, 1, WhileAlive(TutorialManager::Instance, [&zoomedIn] { zoomedIn = true; }));
                               }));
    co_await Until{[&zoomedIn] { return zoomedIn; }};

    co_await Seconds{1};
    game.Tutorial_ShowCustomerBubble();
    co_await Seconds{1};
    boat.PlayAlertAnim([&boat] { boat.ResetCharacter(); });
    co_await Seconds{1.5f};
}

Routine Action_Fishing_Step3::Play() const {
    BoatController& boat = *BoatController::Instance;
    Gameplay_Screen& screen = *Gameplay_Screen::Instance;

    boat.UnlockZone(InteractionZoneType::Fishing);
    boat.ForceShowLabel(InteractionZoneType::Fishing);
    // Takes 1.5 + 0.1 + 1.1 = 2.7 seconds; the joystick is brought back only after that.
    co_await ShowStation(-4, 1.5f);

    screen.Tutorial_SetUIState(/*showJoy=*/true, /*showButtons=*/false, /*showStats=*/false);
    screen.Tutorial_ShowJoystickHint(true);
    // A push too gentle to count as input still walks the cook.
    co_await Until{[&boat] { return HasStickInput() || boat.CurrentZone() == InteractionZoneType::Fishing; }};
    screen.Tutorial_ShowJoystickHint(false);
    co_await HoldCookIn(InteractionZoneType::Fishing);

    screen.Tutorial_ShowFishingHint(true);
    bool fishingStarted = false;
    const Subscription<OnGameStateChangedEvent> listening([&](const OnGameStateChangedEvent& event) {
        // Back on deck before any steering, the way on is another cast; with a full bag, a walk.
        const bool castAgain = event.newState == GameState::Idle && !GameplayManager::Instance->IsBagFull();
        screen.Tutorial_SetJoystick(true);
        screen.Tutorial_ShowJoystickHint(!castAgain);
        screen.Tutorial_ShowFishingHint(castAgain);
        // Stays true once set, so a dive that ends before the player has steered does not undo it.
        fishingStarted = fishingStarted || event.newState == GameState::Fishing;
    });
    // Both are needed: the stick counts only after the Fishing state has been entered at least
    // once.
    co_await Until{[&fishingStarted] { return fishingStarted && HasStickInput(); }};
    screen.Tutorial_ShowJoystickHint(false);
}

Routine Action_Fishing_Step4::Play() const {
    const GameplayManager& game = *GameplayManager::Instance;
    const Ref<Gameplay_Screen> screen = Gameplay_Screen::Instance;
    const auto showFishingHint = [&screen](bool show) {
        if (screen)
            screen->Tutorial_ShowFishingHint(show);
    };
    if (screen)
        screen->Tutorial_ShowFishBagOnly();

    int castCount = 0;
    // Counts across casts, yet the logged number is that of a single cast, because the loop goes
    // on only while the count is 0. A dive without a catch logs 0, and a next one with three
    // catches logs 3 and ends the loop.
    const Subscription<OnFishCaughtEvent> listening([&castCount](const OnFishCaughtEvent&) { ++castCount; });
    // The bag may have filled before this step began to listen, and a full bag refuses every cast: the dive that
    // filled it is the cast to log, and the gameplay manager counted its catch.
    bool filledBeforeListening = game.IsBagFull();
    do {
        showFishingHint(true);
        // With a full bag the state would never leave Idle, so the full bag has to end this wait
        // as well.
        co_await Until{[&game] { return game.CurrentState() != GameState::Idle || game.IsBagFull(); }};
        showFishingHint(false);
        co_await Until{[&game] { return game.CurrentState() == GameState::Idle; }};
        // The exchange clears the flag, so the count is taken from the last dive in the first
        // round at most; later rounds rely on the events.
        if (std::exchange(filledBeforeListening, false))
            castCount = game.FishCaughtInLastDive();
        DataBucket::LogTutorial_CatchFish(castCount);
    } while (castCount == 0 && !game.IsBagFull());
    TutorialManager::Instance->PlayScenario("Scenario_Cooking");
}
