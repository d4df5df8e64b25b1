/*
 * Teaches feeding the first customer, walking away and opening the upgrades, then ends onboarding.
 * The steps hand state on to each other: the trading hint shown in step 2 is taken down in step 3,
 * and the buttons and counters return in step 4 once the state is Idle. Step 5 waits for the event
 * that ends the tutorial, and the new-player flag is cleared only then.
 */
#include "Game/Gameplay/Tutorial/Actions/TradingSteps.h"

#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/Tutorial/TutorialManager.h"
#include "Game/UI/Popups/DailyReward_Popup.h"
#include "Game/UI/Popups/Gameplay/Trading_Popup.h"
#include "Game/UI/Popups/Main_Popup.h"
#include "Game/UI/Popups/Upgrade_Popup.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace {

// The flag is cleared before the save, so the finished tutorial is part of what is saved before
// the daily reward and the banner appear half a second later.
void EndOnboarding() {
    BoatController::Instance->UnlockAllZones();
    BoatController::Instance->RestoreLabels();
    Player().isNewPlayer = false;
    DataManager::Ins->MarkDirty();
    DataManager::Ins->SaveAllData();
    Tween::Delay(TutorialManager::Instance, 0.5f, [] {
        UIManager::Instance()->ShowPopup<DailyReward_Popup>(true);
        MediationManager::Instance()->ShowBanner(true);
    });
    Log::Info("<color=green>TUTORIAL COMPLETED!</color>");
}

} // namespace

Routine Action_Trading_Step1::Play() const {
    SingleOut(InteractionZoneType::Trading);
    // SingleOut only leaves its zone alone. Trading has been locked since the first fishing step
    // and needs its own unlocking.
    BoatController::Instance->UnlockZone(InteractionZoneType::Trading);
    Gameplay_Screen::Instance->Tutorial_ShowMeatFrame();
    // Nothing is awaited here; this statement is what makes the function a coroutine.
    co_return;
}

Routine Action_Trading_Step2::Play() const {
    Gameplay_Screen& screen = *Gameplay_Screen::Instance;
    co_await HoldCookIn(InteractionZoneType::Trading);
    screen.Tutorial_ShowTradingHint(true);
    co_await Until{[] { return GameplayManager::Instance->CurrentState() == GameState::Trading; }};
    screen.Tutorial_ShowPearlFrame();
}

Routine Action_Trading_Step3::Play() const {
    Gameplay_Screen& screen = *Gameplay_Screen::Instance;
    const Ref<Trading_Popup> tray = Scene::Find<Trading_Popup>();

    // The counters are refreshed when the first piece leaves the tray.
    bool fed = false;
    Subscription<OnCurrencyChangedEvent> listening([&fed](const OnCurrencyChangedEvent&) { fed = true; });
    tray->Tutorial_ShowMeatHint(true);
    co_await Until{[&fed] { return fed; }};
    // The step goes on for a while, and later currency changes no longer matter to it.
    listening.Unsubscribe();
    tray->Tutorial_ShowMeatHint(false);
    // Only now, for the sake of a player who walks off and has to find the button again.
    screen.Tutorial_ShowTradingHint(false);
    GameplayManager::Instance->Tutorial_HideCustomerBubble();
    DataBucket::LogTutorial_FeedingFish(true);

    co_await Seconds{2};
    screen.Tutorial_SetJoystick(true);
    screen.Tutorial_ShowJoystickHint(true);
    co_await Until{[] { return HasStickInput(); }};
    // The player is walking off, so trading is now locked along with the other stations.
    SingleOut(InteractionZoneType::None);
    screen.Tutorial_ShowJoystickHint(false);
}

Routine Action_Trading_Step4::Play() const {
    co_await Until{[] { return GameplayManager::Instance->CurrentState() == GameState::Idle; }};
    Gameplay_Screen::Instance->Tutorial_SetUIState(/*showJoy=*/true, /*showButtons=*/true, /*showStats=*/true);
}

Routine Action_Trading_Step5::Play() const {
    const Ref<Main_Popup> overlay = Scene::Find<Main_Popup>();
    overlay->SetUpgradeBtnVisible(true);
    overlay->Tutorial_ShowUpgradeHint(true);
    co_await Until{[] { return UIManager::Instance()->IsPopupOnTop<Upgrade_Popup>(); }};
    overlay->Tutorial_ShowUpgradeHint(false);

    bool ended = false;
    const Subscription<OnTutEndEvent> listening([&ended](const OnTutEndEvent&) { ended = true; });
    // Taking the pearls on offer closes the popups without ending anything: the upgrades must be opened again.
    const Subscription<OnCurrencyChangedEvent> reminding([overlay](const OnCurrencyChangedEvent&) {
        // A purchase made with the upgrades still open counts at least one blocking popup and
        // keeps the hint hidden; once the popups are closed the count is 0 and the hint returns.
        overlay->Tutorial_ShowUpgradeHint(UIManager::Instance()->CurrentBlockingPopupCount() == 0);
    });
    co_await Until{[&ended] { return ended; }};

    // The last currency change may have left the hint showing.
    overlay->Tutorial_ShowUpgradeHint(false);
    overlay->SetButtonsVisible(true);
    EndOnboarding();
}
