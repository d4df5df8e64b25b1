/*
 * Serves customers by touch: throws dishes off the tray, takes the reward when the claim popup
 * opens, and walks away. FeedCustomers ties these together in a loop. On each pass it calls
 * CloseAd, waits for a popup, a throwable dish or the end of the serving, and acts on whichever
 * came, the popup first.
 */
#include "Playthrough/Moves/TradingMoves.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/CoreLoop/TradeFish/CustomerController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/DeckMoves.h"

namespace Moves {
namespace {

constexpr std::string_view DISH = "Trading_Popup/meatItem";

bool CanThrow(const Playtest& game) {
    const GameplayManager& gameplay = *GameplayManager::Instance;
    return !gameplay.IsTradingBusy() && gameplay.CanThrowMeat(0) && game.IsTappable(DISH);
}

// An empty cookedMeats does not end the serving: a MeatProjectile in the scene or a full customer
// keeps it open, so FeedCustomers stays for the last reward.
bool IsStillServing(const Playtest& game) {
    const auto* customer = Scene::Find<CustomerController>();
    return !Player().cookedMeats.empty() || game.Find("MeatProjectile") || (customer && customer->IsFull());
}

} // namespace

void ThrowMeat(Playtest& game) {
    game.WaitUntil([&] { return CanThrow(game); });
    game.Tap(DISH);
}

void ClaimReward(Playtest& game, Claim claim) {
    game.WaitUntil([&] { return game.IsOpen("ClaimReward_Popup"); });
    game.Wait(0.7f);
    game.Tap(claim == Claim::Plain ? "ClaimReward_Popup/claimBtn" : "ClaimReward_Popup/claimX2Btn");
    if (claim == Claim::Doubled && !game.IsOpen("PearlsUI_Popup"))
        WatchRewardedAd(game);
    game.WaitUntil([&] { return !game.IsOpen("ClaimReward_Popup"); });
    game.Wait(0.6f);
    CloseAd(game);
}

void FeedCustomers(Playtest& game, Claim claim) {
    game.Wait(0.5f);
    while (IsStillServing(game)) {
        CloseAd(game);
        // The last condition ends the wait when nothing is left to throw or claim; neither branch
        // runs then, and the loop stops.
        game.WaitUntil([&] { return game.IsOpen("ClaimReward_Popup") || CanThrow(game) || !IsStillServing(game); });
        if (game.IsOpen("ClaimReward_Popup"))
            ClaimReward(game, claim);
        else if (CanThrow(game))
            game.Tap(DISH);
    }
}

void LeaveTrading(Playtest& game) {
    Steer(game, {-0.8f, 0});
    game.WaitUntil([&] { return game.State() == GameState::Idle; });
    game.Release();
}

} // namespace Moves
