/*
 * Plays the tutorial by touches, from the first launch to the daily reward. PlayTutorial runs the
 * lessons in the one order that works, since each relies on the state left by the one before:
 * LearnCooking needs the fish that LearnFishing put in the bag, and LearnTrading needs the cooked
 * meat.
 */
#include "Playthrough/Moves/TutorialMoves.h"

#include "Game/Utils/Data/DataManager.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/CookingMoves.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"

namespace Moves {
namespace {

constexpr float LONGEST_OPENING = 45;
constexpr int MAX_CASTS = 10;

void TapIfThere(Playtest& game, std::string_view button) {
    if (game.IsTappable(button))
        game.Tap(button);
}

} // namespace

void WatchOpening(Playtest& game, bool acceptConsent) {
    // The condition acts as well as checks: each time it is asked, it answers the consent form if
    // that can be tapped and calls CloseAd, so it does not matter when either comes up.
    game.WaitUntil(
        [&] {
            TapIfThere(game, acceptConsent ? "ConsentForm/btnAccept" : "ConsentForm/btnDecline");
            CloseAd(game);
            return game.Find("tutJoystickHint") != nullptr;
        },
        LONGEST_OPENING);
}

void LearnFishing(Playtest& game) {
    for (int casts = 0; Player().fishInBag.empty(); ++casts) {
        // Tested before the cast, so ten dives that leave the bag empty end in an error instead of
        // an eleventh dive.
        if (casts == MAX_CASTS)
            throw PlaytestError("nothing bites");
        Dive(game);
        // The lesson waits for a sideways push, which a fish straight below would not call for.
        Steer(game, {1, 0});
        CatchFish(game);
        ReelIn(game);
    }
}

void WatchKnifeDemonstration(Playtest& game) {
    if (!game.Find("cookingBtn"))
        ReachDeck(game);
    StartCooking(game);
    game.TapWhenReady("btnStartTutorial");
}

void LearnCooking(Playtest& game) {
    WatchKnifeDemonstration(game);
    CookWholeBag(game);
    game.Wait(1);
    CloseAd(game);
}

void LearnTrading(Playtest& game) {
    WalkTo(game, InteractionZoneType::Trading);
    game.TapWhenReady("tradingBtn");
    FeedCustomers(game);
    game.WaitUntil([&] { return game.Find("tutJoystickHint") != nullptr; });
    LeaveTrading(game);
    if (game.IsOpen("QuestDetail_Popup"))
        game.TapWhenReady("QuestDetail_Popup/btnClose");
}

void LearnUpgrading(Playtest& game, bool buy) {
    game.TapWhenReady("Main_Popup/btnUpgrade");
    if (buy)
        game.TapWhenReady("Upgrade_Popup/btnUpgrade");
    game.TapWhenReady("Upgrade_Popup/btnClose");
    // NotEnoughMoney_Popup may come up or not, so it is tapped away inside the wait, which ends
    // only with the daily reward.
    game.WaitUntil([&] {
        TapIfThere(game, "NotEnoughMoney_Popup/closeBtn");
        return game.IsOpen("DailyReward_Popup");
    });
    game.Wait(0.2f);
    CloseAd(game);
}

void PlayTutorial(Playtest& game, bool acceptConsent) {
    WatchOpening(game, acceptConsent);
    LearnFishing(game);
    LearnCooking(game);
    LearnTrading(game);
    LearnUpgrading(game);
}

} // namespace Moves
