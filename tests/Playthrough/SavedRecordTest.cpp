#include "Playtest/GameTest.h"
#include "Playthrough/Moves/DeckMoves.h"

#include <climits>

namespace {

// A save file that parses but makes no sense, as an old version or a hand edit might leave it.
class SavedRecord : public GameTest {
protected:
    static PlayerData Senseless() {
        PlayerData player = ReturningPlayer();
        player.pearls = INT_MAX;
        player.lineLevel = 0;
        player.hookLevel = 99;
        player.knifeLevel = INT_MIN;
        player.bagLevel = INT_MAX;
        player.currentCustomerIndex = -4;
        player.currentCustomerMeatReceived = -100;
        player.claimedMilestoneIndexes = {-1, 99};
        player.savedStars = -20;
        player.lastDailyClaimTime = "yesterday";
        player.dailyLoginDayIndex = -3;
        player.totalDaysClaimed = -1;
        player.currentQuestIndex = -2;
        player.questProgress = {-5, INT_MAX, 7};
        player.currentQuestAdsWatched = -2;
        player.lastChestOpenDate = "2026-13-45";
        return player;
    }

    // Opens a popup from its button and closes it again with its own close button.
    void Visit(std::string_view button, std::string_view popup, std::string_view closeButton) {
        SCOPED_TRACE(popup);
        Tap(button);
        WaitUntil([&] { return IsOpen(popup); });
        Wait(1);
        Shot(popup);
        TapWhenReady(fmt::format("{}/{}", popup, closeButton));
        WaitUntil([&] { return !IsOpen(popup); });
    }
};

TEST_F(SavedRecord, WithSenselessValuesStillLetsEveryViewOpenAndTheGamePlay) {
    settings.options.noAds = true;
    LaunchWith(Senseless());
    Moves::ReachDeck(*this);

    Visit("btnDaily", "DailyReward_Popup", "btnClose");
    Visit("btnCollection", "Collection_Popup", "btnClose");
    Visit("btnSetting", "Settings_Popup", "closeBtn");
    Visit("btnMap", "Map_Popup", "closeBtn");
    Visit("btnOpenDetail", "QuestDetail_Popup", "btnClose");
    Tap("btnUpgrade");
    WaitUntil([&] { return IsOpen("Upgrade_Popup"); });
    for (const char* tab : {"tabLine", "tabHook", "tabKnife", "tabBag"}) {
        Tap(tab);
        Wait(0.5f);
        Shot(tab);
    }
    // Leaving without an upgrade offers pearls.
    TapWhenReady("Upgrade_Popup/btnClose");
    TapWhenReady("NotEnoughMoney_Popup/closeBtn");
    WaitUntil([&] { return Popups() == std::vector<std::string>{"Main_Popup"}; });

    // A date that is no date counts as no claim, and the day of the cycle starts again.
    Tap("btnDaily");
    TapWhenReady("DailyReward_Popup/btnClaim");
    EXPECT_EQ(Player().dailyLoginDayIndex, 1);
    Moves::ReachDeck(*this);

    Moves::Dive(*this);
    EXPECT_EQ(Moves::CatchFish(*this), 1);
    Moves::ReelIn(*this);
    EXPECT_EQ(Player().fishInBag.size(), 1);
}

} // namespace
