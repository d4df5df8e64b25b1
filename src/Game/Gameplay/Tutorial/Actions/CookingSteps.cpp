/*
 * Leads the player from the grill through cleaning and grilling the first fish. Step 1 opens the
 * cooking zone, step 2 holds the cook there until the game state is Scaling, step 3 demonstrates
 * the knife until it is Grilling, and step 4 waits for a grilling event and the return to Idle.
 * The back button is hidden in both popups while the player is busy with them, and step 4 starts
 * the trading scenario itself.
 */
#include "Game/Gameplay/Tutorial/Actions/CookingSteps.h"

#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/CookFish/KnifeController.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/Tutorial/TutorialManager.h"
#include "Game/UI/Popups/Gameplay/Grilling_Popup.h"
#include "Game/UI/Popups/Gameplay/ScaleCleaning_Popup.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"

namespace {

// Exactly the first customer's order.
constexpr int FIRST_MEAT = 50;
constexpr float START_BUTTON_DELAY = 4.5f;
constexpr float IDLE_TIME_BEFORE_REMINDER = 6;

bool IsIn(GameState state) {
    return GameplayManager::Instance->CurrentState() == state;
}

void StartDemonstration(KnifeController& knife) {
    knife.SetTutorialMode(true);
    knife.PlayTutorialAnim({-4.5f, -1}, {4.5f, -1}, 3.25f);
}

void StopDemonstration(KnifeController& knife, ScaleCleaning_Popup& popup) {
    knife.SetTutorialMode(false);
    popup.HideTutorialVisuals();
}

// Lets the demonstration run for 4.5 seconds before the start button appears. The flag lives in
// this routine's frame, and the routine ends with the tutorial manager, so the button's callback
// is tied to the manager's life too.
Routine DemonstrateUntilStart(Ref<KnifeController> knife, Ref<ScaleCleaning_Popup> popup) {
    StartDemonstration(*knife);
    co_await Seconds{START_BUTTON_DELAY};
    bool started = false;
    popup->ShowStartButton(WhileAlive(TutorialManager::Instance, [&started] { started = true; }));
    co_await Until{[&started] { return started; }};
    StopDemonstration(*knife, *popup);
    popup->HideStartButton();
}

// Can end while a demonstration is running, since only the game state ends the loop; step 3 stops
// the knife once more afterwards for that reason.
Routine RemindUntilGrilling(Ref<KnifeController> knife, Ref<ScaleCleaning_Popup> popup) {
    bool isDemonstrating = false;
    float idleTime = 0;
    while (!IsIn(GameState::Grilling)) {
        // Any press starts the count again, so a touch also ends a running demonstration in the
        // same frame.
        idleTime = Pointer::IsPressed() ? 0 : idleTime + Time::Delta();
        // True only when the wanted state differs from the current one. The animation therefore
        // starts once when the idle time passes 6 seconds, and not again in each frame after that.
        if (isDemonstrating != (idleTime > IDLE_TIME_BEFORE_REMINDER)) {
            isDemonstrating = !isDemonstrating;
            if (isDemonstrating) {
                StartDemonstration(*knife);
                popup->ShowTutorialVisuals();
            } else {
                StopDemonstration(*knife, *popup);
            }
        }
        co_await NextFrame{};
    }
}

void PrepareFirstGrilling(Grilling_Popup& popup) {
    popup.SetBackButtonVisible(false);
    popup.SetTutorialOverrideMeat(FIRST_MEAT);
    // A quick player has finished by then, and nothing would stop the hint again.
    Tween::Delay(TutorialManager::Instance, 1, [&popup] {
        if (Player().cookedMeats.empty())
            popup.PlayAnim();
    });
}

} // namespace

Routine Action_Cooking_Step1::Play() const {
    GameplayManager::Instance->Tutorial_ZoomCamera(5, 0.5f, {});
    SingleOut(InteractionZoneType::Cooking);
    Gameplay_Screen::Instance->Tutorial_SetJoystick(false);
    // The joystick stays locked for about 5.2 seconds in all: these 2, then the 2.1 and 1.1 that
    // ShowStation waits.
    co_await Seconds{2};
    co_await ShowStation(0.2f, 2);
    // Only now, or a cook who already stands there could start cooking in the middle of the cut-scene.
    BoatController::Instance->UnlockZone(InteractionZoneType::Cooking);
    Gameplay_Screen::Instance->Tutorial_SetJoystick(true);
}

Routine Action_Cooking_Step2::Play() const {
    Gameplay_Screen& screen = *Gameplay_Screen::Instance;
    co_await HoldCookIn(InteractionZoneType::Cooking);
    screen.Tutorial_ShowCookingHint(true);
    co_await Until{[] { return IsIn(GameState::Scaling); }};
    screen.Tutorial_ShowCookingHint(false);
}

Routine Action_Cooking_Step3::Play() const {
    const Ref<ScaleCleaning_Popup> popup = Scene::Find<ScaleCleaning_Popup>();
    const Ref<KnifeController> knife = Scene::Find<KnifeController>();
    // Without the popup or the knife the step ends at once, and the scenario goes on to step 4 as
    // if it had been played.
    if (!popup || !knife)
        co_return;
    popup->SetBackButtonVisible(false);
    popup->ShowTutorialVisuals();
    popup->SetTutorialOverrideMeat(FIRST_MEAT);

    co_await DemonstrateUntilStart(knife, popup);
    co_await RemindUntilGrilling(knife, popup);

    if (auto* grilling = Scene::Find<Grilling_Popup>())
        PrepareFirstGrilling(*grilling);
    StopDemonstration(*knife, *popup);
    popup->SetBackButtonVisible(true);
}

Routine Action_Cooking_Step4::Play() const {
    const Ref<Grilling_Popup> popup = Scene::Find<Grilling_Popup>();
    if (popup)
        popup->SetBackButtonVisible(false);

    int grilledCount = 0;
    // Listens until the step ends, not just until the first event: a second piece grilled before
    // the return to Idle makes the logged count 2.
    const Subscription<OnGrillingFinishedEvent> listening([&](const OnGrillingFinishedEvent&) { ++grilledCount; });
    co_await Until{[&grilledCount] { return grilledCount > 0; }};
    if (popup)
        popup->StopAnim();
    co_await Until{[] { return IsIn(GameState::Idle); }};

    DataBucket::LogTutorial_ProcessingFish(grilledCount);
    if (popup)
        popup->SetBackButtonVisible(true);
    TutorialManager::Instance->PlayScenario("Scenario_Trading");
}
