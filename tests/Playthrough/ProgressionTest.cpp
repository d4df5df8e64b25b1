/*
 * Plays the slow systems of the game by touch: upgrades, quests, the fish collection, the daily
 * reward, sea chests and a start without ads. A test shapes a PlayerData, launches with it, taps
 * objects by name, and then compares labels, sprites and log lines with the live record from
 * Player(). Where saving matters it quits first and reads SavedPlayer(), or launches again and
 * looks at the same view. Waits between taps belong to the order of steps, since popups, pearls
 * and count-ups take game time to finish.
 */
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Popups/Collection_Popup.h"
#include "Game/UI/Popups/Upgrade_Popup.h"
#include "Game/UI/UIManager.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/CookingMoves.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Progression : public GameTest {
protected:
    // Tests that come back through Launch() or Restart() call Moves::ReachDeck themselves and do
    // not pass through here again, so the interval is set once per test launch with a prepared
    // player.
    void LaunchToDeck(const PlayerData& player) {
        LaunchWith(player);
        Moves::ReachDeck(*this);
        // Interstitials have tests of their own; here they would only come between the player and the menus.
        Preferences::SetInt("ads_interval", 100000);
    }

    // Waits for the pearls to land and for the popup that paid them to go.
    void WaitForPearls() {
        // The popup has to be seen open first. With the second wait alone, a popup that had not
        // appeared yet would count as gone, and the test would go on before the pearls had moved.
        WaitUntil([this] { return IsOpen("PearlsUI_Popup"); });
        WaitUntil([this] { return !IsOpen("PearlsUI_Popup"); });
        Wait(0.5f);
    }

    // The renderer may sit on the named object or on a child of it, so a name such as Chest_01 is
    // enough. The sprite is returned by reference and belongs to the scene, so compare it at once
    // instead of keeping it over a wait.
    const Sprite& SpriteOf(std::string_view name) const { return Get(name).FindInChildren<SpriteRenderer>()->sprite; }
};

// Upgrades

TEST_F(Progression, EachUpgradeIsBoughtByTouchAndShowsInTheNextDiveAndCleaning) {
    PlayerData player = ReturningPlayer();
    // Exactly the price of one level of each track.
    player.pearls = 100 + 100 + 150 + 150;
    // One fish in the bag fixes the first number of the label, so that 1/5 turning into 1/capacity
    // later can only come from the bag upgrade.
    player.fishInBag = {"fish_01"};
    LaunchToDeck(player);
    EXPECT_EQ(TextOf("txtFishBag"), "1/5");

    TapWhenReady("btnUpgrade");
    Wait(0.5f);
    EXPECT_EQ(TextOf("Upgrade_Popup/txtName"), "Old Rusty") << "the popup opens on the knife";
    // The 500 pearls cover these four purchases and nothing more. A tab that failed to switch or a
    // wrong charge would show in the zero balance or in one of the four levels saved at the end.
    for (const std::string_view track : {"Knife", "Hook", "Line", "Bag"}) {
        Tap(fmt::format("tab{}", track));
        Tap("Upgrade_Popup/btnUpgrade");
    }
    EXPECT_EQ(Player().pearls, 0);
    EXPECT_EQ(TextOf("txtPearlBalance"), "0");
    // The bag tab is still selected after the loop, so this is the price of the bag's next level,
    // out of reach with no pearls left.
    EXPECT_EQ(TextOf("txtPrice"), "250");
    EXPECT_FALSE(IsTappable("Upgrade_Popup/btnUpgrade"));
    TapWhenReady("Upgrade_Popup/btnClose");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("Main_Popup")) << "no offer of pearls after a purchase";
    EXPECT_FALSE(Find("AdMrec"));

    // The capacity is asked of the game instead of written down, so the label is checked against
    // the rule in use. The comparison with 5 keeps the test from passing if the second level held
    // no more than the first.
    const int capacity = GameplayManager::Instance->GetMaxBagCapacity(2);
    EXPECT_GT(capacity, 5);
    EXPECT_EQ(TextOf("txtFishBag"), fmt::format("1/{}", capacity));
    Moves::Dive(*this);
    // The label above shows only that the deck knows the new levels. This line is logged for the
    // dive, so it proves that the upgraded values are the ones used under water.
    EXPECT_EQ(log.Count("Lvl 2 (Dmg 135). MaxCable: 50m"), 1);
    Moves::ReelIn(*this);

    Moves::StartCooking(*this);
    Moves::WaitForBoardFish(*this);
    // The knife on the cutting board must be drawn from the new level as well, hence the second
    // knife's sprite.
    EXPECT_EQ(SpriteOf("knifeInstance"), Sprite::Load("equipment/knife_2"));

    Quit();
    EXPECT_EQ(SavedPlayer().knifeLevel, 2);
    EXPECT_EQ(SavedPlayer().hookLevel, 2);
    EXPECT_EQ(SavedPlayer().lineLevel, 2);
    EXPECT_EQ(SavedPlayer().bagLevel, 2);
}

TEST_F(Progression, TheUpgradePopupFollowsPearlsTakenInTheShopItOpened) {
    PlayerData player = ReturningPlayer();
    // 50 pearls are less than the 100 of the cheapest level, so the button starts out refused.
    // With the 200 from the shop the balance becomes 250, which is enough.
    player.pearls = 50;
    LaunchToDeck(player);
    TapWhenReady("btnUpgrade");
    Wait(0.5f);
    EXPECT_FALSE(IsTappable("Upgrade_Popup/btnUpgrade"));

    Tap("btnLinkToShop");
    Wait(0.5f);
    EXPECT_FALSE(Find("AdMrec")) << "the shop's panel needs the room";
    TapWhenReady("get200PearlsBtn");
    Moves::WatchRewardedAd(*this);
    WaitForPearls();
    // The upgrade popup stayed open beneath the shop and is not opened again here, so its balance,
    // its button and its ad panel must have been brought up to date while it was covered or when
    // it was uncovered.
    Tap("Shop_Popup/closeBtn");
    Wait(0.5f);
    EXPECT_EQ(TextOf("txtPearlBalance"), "250");
    EXPECT_TRUE(IsTappable("Upgrade_Popup/btnUpgrade"));
    EXPECT_TRUE(Find("AdMrec"));
}

TEST_F(Progression, TheOffersOfATrackFollowItsLevel) {
    LaunchToDeck(ReturningPlayer());
    struct Case {
        int level, pearls;
        bool adOffered;
        const char* price;
        bool affordable;
    };
    // The rows sit on the edges of the rule: 99 pearls against a price of 100, exactly 350 against
    // 350, and 1849 against 1850. At level 9 no price is left, so even 100000 pearls buy nothing.
    // The ad is offered at levels 1 and 3, and no longer at 4, 8 or 9.
    for (const Case c : {Case{1, 99, true, "100", false},
                         {3, 350, true, "350", true},
                         {4, 100000, false, "550", true},
                         {8, 1849, false, "1850", false},
                         {9, 100000, false, "MAX", false}}) {
        // The live record is changed while the popup is closed, and the popup picks the values up
        // when it opens. That is why each row opens it anew and hides it at the end.
        Player().knifeLevel = c.level;
        Player().pearls = c.pearls;
        TapWhenReady("btnUpgrade");
        Wait(0.5f);
        EXPECT_EQ(Find("btnAdsUpgrade") != nullptr, c.adOffered) << c.level;
        EXPECT_EQ(TextOf("txtPrice"), c.price) << c.level;
        EXPECT_EQ(IsTappable("Upgrade_Popup/btnUpgrade"), c.affordable) << c.level;
        // The bar counts levels reached out of nine, so level 3 fills a third of it and level 9
        // all of it.
        EXPECT_FLOAT_EQ(Get("imgLevelProgress").FindInChildren<Image>()->fill, c.level / 9.0f) << c.level;
        // Hidden through the manager because the close button, after a visit without a purchase,
        // would bring up the offer of pearls and cover the deck for the next row.
        UIManager::Instance()->HidePopup<Upgrade_Popup>();
        Wait(1);
    }

    // An ad pays for the fourth level, and then is offered no more; leaving on another tab is forgotten.
    Player().knifeLevel = 3;
    TapWhenReady("btnUpgrade");
    Tap("tabHook");
    Tap("tabKnife");
    Tap("btnAdsUpgrade");
    Moves::WatchRewardedAd(*this);
    Wait(0.5f);
    EXPECT_EQ(Player().knifeLevel, 4);
    // This is still the balance set by the last row of the table, so the level was paid for by the
    // ad and no pearls were taken.
    EXPECT_EQ(Player().pearls, 100000);
    EXPECT_FALSE(Find("btnAdsUpgrade"));
    Tap("tabHook");
    UIManager::Instance()->HidePopup<Upgrade_Popup>();
    Wait(1);

    // A visit that bought nothing ends with the offer of pearls.
    TapWhenReady("btnUpgrade");
    Wait(0.5f);
    // This is the knife's name at level 4. The popup was hidden on the hook tab, so seeing it
    // proves that a new visit starts on the knife again.
    EXPECT_EQ(TextOf("Upgrade_Popup/txtName"), "Ripple Steel");
    TapWhenReady("Upgrade_Popup/btnClose");
    Wait(0.5f);
    EXPECT_TRUE(IsOpen("NotEnoughMoney_Popup"));
}

// Quests

TEST_F(Progression, OneQuestIsFinishedByCatchingAndTheNextByAds) {
    PlayerData player = ReturningPlayer();
    player.bagLevel = MAX_LEVEL;
    LaunchToDeck(player);
    EXPECT_EQ(TextOf("QuestWidget/txtInfo"), "Catch 3 Butterbelly");
    Moves::Dive(*this);
    // The state is checked too, so that a dive that ends early leaves the loop and fails at the
    // assertion below instead of trying to catch fish for ever.
    while (Player().questProgress.at(0) < 3 && State() == GameState::Fishing)
        Moves::CatchFish(*this, 1, "fish_01");
    ASSERT_EQ(Player().questProgress, std::vector{3});
    Moves::ReelIn(*this);
    EXPECT_EQ(TextOf("QuestWidget/fishCount"), "3/3");
    EXPECT_TRUE(Find("QuestWidget/doneImage"));

    // Both rewards of this test are measured from this balance: 100 after the claimed quest and
    // 200 after the one finished by ads.
    const int pearls = Player().pearls;
    Tap("btnOpenDetail");
    Wait(0.6f);
    // A finished quest has nothing left to skip, so only the claim button works. Its text also
    // tells the states apart: "Claim 100" here, "Reward 100" while the next quest is unfinished.
    EXPECT_FALSE(IsTappable("QuestDetail_Popup/btnAdsComplete"));
    EXPECT_EQ(TextOf("txtClaimBtn"), "Claim 100");
    Tap("QuestDetail_Popup/btnClaim");
    WaitForPearls();
    EXPECT_FALSE(IsOpen("QuestDetail_Popup"));
    EXPECT_EQ(Player().pearls, pearls + 100);
    EXPECT_EQ(Player().currentQuestIndex, 1);
    EXPECT_EQ(TextOf("QuestWidget/fishCount"), "0/3");

    // The card opens nothing while the board is still flying back to it.
    Tap("btnOpenDetail");
    EXPECT_FALSE(IsOpen("QuestDetail_Popup"));
    Wait(0.5f);
    Tap("btnOpenDetail");
    Wait(0.6f);
    EXPECT_EQ(TextOf("txtClaimBtn"), "Reward 100");
    EXPECT_EQ(TextOf("txtAdsBtn"), "Get (0/1)");
    Tap("btnAdsComplete");
    Moves::WatchRewardedAd(*this);
    WaitForPearls();
    // Finishing by an ad pays the same 100 as finishing by catching, and it moves on to the next
    // quest without a separate tap on the claim button.
    EXPECT_EQ(Player().pearls, pearls + 200);
    EXPECT_EQ(Player().currentQuestIndex, 2);
    // The count of ads belongs to the current quest. If it were carried over, the next quest would
    // start partly skipped.
    EXPECT_EQ(Player().currentQuestAdsWatched, 0);
}

TEST_F(Progression, AnAdClosedEarlyLeavesTheQuestsAdsButtonUsableAndWatchedAdsAreKept) {
    PlayerData player = ReturningPlayer();
    // The first quest that takes two ads to skip.
    player.currentQuestIndex = 7;
    LaunchToDeck(player);
    const int pearls = Player().pearls;
    Tap("btnOpenDetail");
    Wait(0.6f);
    Tap("btnAdsComplete");
    Wait(1);
    // Asserted, because without an ad to close the checks below would pass on a button that had
    // never been put to the test.
    ASSERT_TRUE(Moves::CloseAd(*this));
    Wait(0.5f);
    EXPECT_TRUE(IsTappable("btnAdsComplete"));
    EXPECT_EQ(TextOf("txtAdsBtn"), "Get (0/2)");

    Tap("btnAdsComplete");
    Moves::WatchRewardedAd(*this);
    Wait(0.5f);
    EXPECT_EQ(TextOf("txtAdsBtn"), "Get (1/2)");
    EXPECT_TRUE(IsTappable("btnAdsComplete"));
    // The restart falls between the two ads, so the first one must have been saved. The label has
    // to read 1/2 again, and a single further ad then completes the quest and pays its 200.
    Restart();
    Moves::ReachDeck(*this);
    Tap("btnOpenDetail");
    Wait(0.6f);
    EXPECT_EQ(TextOf("txtAdsBtn"), "Get (1/2)");
    Tap("btnAdsComplete");
    Moves::WatchRewardedAd(*this);
    WaitForPearls();
    EXPECT_EQ(Player().pearls, pearls + 200);
    EXPECT_EQ(Player().currentQuestIndex, 8);
    EXPECT_EQ(Player().currentQuestAdsWatched, 0);
}

// The collection

class Collection : public Progression {
protected:
    // Four fish caught, of one, one, two and three stars; those seen have their stars counted.
    void LaunchWithCatches(std::vector<std::string> seen = {}, int savedStars = 0) {
        PlayerData player = ReturningPlayer();
        // Unlocked fish that are not in the seen list are the ones still to be revealed. The stars
        // add up to 1 + 1 + 2 + 3 = 7, and a caller who passes seen fish should pass the matching
        // sum, such as 2 for the first two.
        player.unlockedFishIds = {"fish_01", "fish_02", "fish_04", "fish_08"};
        player.seenFishIds = std::move(seen);
        player.savedStars = savedStars;
        LaunchToDeck(player);
        OpenCollection();
    }

    // Kept apart from the launch so that a test can open the collection again after Launch() and
    // Moves::ReachDeck.
    void OpenCollection() {
        TapWhenReady("btnCollection");
        Wait(0.5f);
    }

    void Reveal(std::string_view fish) { Tap(fmt::format("Collection_Popup/{}/btnClick", fish)); }
};

TEST_F(Collection, RevealedFishEarnTheirStarsAndTheChestPaysOnce) {
    LaunchWithCatches();
    EXPECT_FALSE(IsTappable("chest1/btnClaim"));
    // These three give 1 + 1 + 2 = 4 stars, one short of the chest. The wait after each lets its
    // stars finish counting before the next fish is revealed.
    for (const char* fish : {"fish_01", "fish_02", "fish_04"}) {
        Reveal(fish);
        Wait(2.5f);
    }
    EXPECT_EQ(Player().savedStars, 4);
    EXPECT_EQ(TextOf("txtStarCount"), "4");
    EXPECT_FALSE(IsTappable("chest1/btnClaim")) << "five stars open the first chest";

    Reveal("fish_08");
    Wait(2.5f);
    // The last fish takes the count from 4 to 7 and so jumps over 5 without stopping there. The
    // chest must open on reaching or passing its threshold, and the milestone is logged just once.
    EXPECT_EQ(Player().savedStars, 7);
    EXPECT_EQ(log.Count("Milestone: 5 Stars"), 1);
    ASSERT_TRUE(IsTappable("chest1/btnClaim"));
    EXPECT_TRUE(Find("chest1/lightObj"));

    const int pearls = Player().pearls;
    Tap("chest1/btnClaim");
    Wait(0.8f);
    // The ad panel makes way while the reward is on offer and must be back once it has been
    // claimed, as the last check shows.
    EXPECT_FALSE(Find("AdMrec"));
    Moves::ClaimReward(*this);
    EXPECT_EQ(Player().pearls, pearls + 100);
    EXPECT_FALSE(IsTappable("chest1/btnClaim"));
    EXPECT_FALSE(Find("chest1/lightObj"));
    EXPECT_EQ(Get("chest1/chestImage").Get<Image>().sprite, Sprite::Load("ui/chest_open"));
    EXPECT_TRUE(Find("AdMrec"));
}

TEST_F(Collection, AQuitDuringTheCountUpLosesNoStars) {
    LaunchWithCatches({"fish_01", "fish_02"}, 2);
    Reveal("fish_08");
    // A fish joins the seen list at once, but its stars are saved only after they have been
    // counted up. Quitting as soon as the list holds three catches the record between the two
    // steps.
    WaitUntil([] { return Player().seenFishIds.size() == 3; });
    Quit();
    EXPECT_EQ(SavedPlayer().savedStars, 2);

    Launch();
    Moves::ReachDeck(*this);
    OpenCollection();
    Wait(1);
    // The saved total was 2 although the three seen fish are worth 1 + 1 + 3 = 5. Opening the
    // collection makes up the difference, which is also enough for the first chest.
    EXPECT_EQ(Player().savedStars, 5);
    EXPECT_TRUE(IsTappable("chest1/btnClaim"));
}

TEST_F(Collection, AQuitDuringTheChestsPearlsNeitherLosesNorRepeatsThem) {
    LaunchWithCatches({"fish_01", "fish_02", "fish_04", "fish_08"}, 7);
    const int pearls = Player().pearls;
    Tap("chest1/btnClaim");
    Wait(0.8f);
    // Tapped directly, because the test has to stop while the pearls are in the air. The assertion
    // below makes sure that the quit really falls in that moment.
    Tap("ClaimReward_Popup/claimBtn");
    Wait(0.2f);
    ASSERT_TRUE(IsOpen("PearlsUI_Popup"));
    Quit();
    // The pearls and the claimed chest must both be in the record before the animation ends. With
    // only one of them saved, a quit here would either lose the payment or let it be taken twice.
    EXPECT_EQ(SavedPlayer().pearls, pearls + 100);
    EXPECT_THAT(SavedPlayer().claimedMilestoneIndexes, ElementsAre(0));

    Launch();
    Moves::ReachDeck(*this);
    OpenCollection();
    EXPECT_FALSE(IsTappable("chest1/btnClaim"));
}

// The daily reward

TEST_F(Progression, EightDaysRunningAcrossRestartsAndMidnightGoRoundTheCalendarOnce) {
    // Two minutes before midnight, so the first claim belongs to 1 March and the wait of 120
    // seconds further down carries the clock into the next day.
    SetClock("2026-03-01T23:58:00");
    LaunchToDeck(ReturningPlayer());
    // The levels are those expected after the claim, not the steps gained by it. Zero pearls mark
    // a day that gives an item, which takes the other branch of the loop.
    struct Claim {
        int pearls = 0;
        int hookLevel = 1, knifeLevel = 1;
        // The date of the next launch, in March; none where the next claim follows midnight in the same run.
        int nextLaunch = 0;
    };
    // The third cell raises the hook and the seventh the knife; the eighth claim starts again at the first cell.
    // Days left out lose nothing.
    const std::array<Claim, 8> claims{{{100, 1, 1, 0},
                                       {200, 1, 1, 3},
                                       {0, 2, 1, 4},
                                       {400, 2, 1, 8},
                                       {500, 2, 1, 9},
                                       {600, 2, 1, 10},
                                       {0, 2, 2, 11},
                                       {100, 2, 2}}};
    int pearls = Player().pearls;
    for (std::size_t day = 0; day < claims.size(); ++day) {
        const Claim& claim = claims.at(day);
        SCOPED_TRACE(fmt::format("claim {}", day + 1));
        // After the claim that precedes midnight the popup is left open, so the next round must
        // not look for its button on the deck.
        if (!IsOpen("DailyReward_Popup")) {
            TapWhenReady("btnDaily");
            Wait(1.5f);
        }
        // Read before the claim, so it names the cell about to be taken: 0 for the first claim, 6
        // for the seventh, and 0 again for the eighth.
        EXPECT_EQ(Player().dailyLoginDayIndex, static_cast<int>(day % 7));
        Tap("DailyReward_Popup/btnClaim");
        // Pearls close the calendar by themselves. An item shows a popup of its own, which a tap
        // at a free point dismisses, and the calendar stays open behind it until it is closed by
        // hand.
        if (claim.pearls > 0) {
            WaitForPearls();
            EXPECT_FALSE(IsOpen("DailyReward_Popup"));
        } else {
            Wait(1);
            ASSERT_TRUE(IsOpen("Reward_Popup"));
            Press({200, 900});
            Release();
            Wait(0.5f);
            EXPECT_EQ(TextOf("txtClaim"), "Claimed");
            Tap("DailyReward_Popup/btnClose");
            Wait(1);
        }
        pearls += claim.pearls;
        EXPECT_EQ(Player().pearls, pearls);
        EXPECT_EQ(Player().hookLevel, claim.hookLevel);
        EXPECT_EQ(Player().knifeLevel, claim.knifeLevel);
        EXPECT_EQ(Player().totalDaysClaimed, static_cast<int>(day + 1));

        TapWhenReady("btnDaily");
        Wait(1.5f);
        EXPECT_FALSE(IsTappable("DailyReward_Popup/btnClaim")) << "once a day";
        if (day + 1 == claims.size())
            break;
        if (claim.nextLaunch == 0) {
            // Left open over midnight, the popup offers the new day when the player comes back to it.
            Wait(120);
            // Midnight alone changes nothing in an open popup. The new day is offered only after
            // the game has been in the background and come back.
            EXPECT_FALSE(IsTappable("DailyReward_Popup/btnClaim"));
            Background();
            Foreground();
            // The app-open ad that greets a return.
            Wait(0.5f);
            Moves::CloseAd(*this);
            EXPECT_TRUE(IsTappable("DailyReward_Popup/btnClaim"));
            continue;
        }
        Tap("DailyReward_Popup/btnClose");
        Quit();
        // The launches fall on 3, 4, 8, 9, 10 and 11 March. The fifth claim therefore comes four
        // days after the fourth and must still take the fifth cell.
        SetClock(fmt::format("2026-03-{:02}T09:00:00", claim.nextLaunch));
        Launch();
        Moves::ReachDeck(*this);
    }
}

TEST_F(Progression, ADayThatWouldRaiseATrackAtItsTopPaysItsPearls) {
    // The day counts from zero, so 2 is the cell day3 that would raise the hook and 6 is day7 that
    // would raise the knife. The second number is what each pays instead.
    for (const auto& [day, pearls] : {std::pair{2, 1500}, {6, 3500}}) {
        PlayerData player = ReturningPlayer();
        player.hookLevel = player.knifeLevel = MAX_LEVEL;
        player.dailyLoginDayIndex = day;
        // A damaged date is no claim.
        player.lastDailyClaimTime = "yesterday";
        LaunchToDeck(player);
        TapWhenReady("btnDaily");
        Wait(1.5f);
        EXPECT_TRUE(Find(fmt::format("day{}/objMaxLevel", day + 1))) << day;
        Tap("DailyReward_Popup/btnClaim");
        WaitForPearls();
        // A returning player starts with 100 pearls, so the balances are 1600 and 3600.
        EXPECT_EQ(Player().pearls, 100 + pearls) << day;
        EXPECT_EQ(Player().hookLevel, MAX_LEVEL);
        EXPECT_EQ(Player().knifeLevel, MAX_LEVEL);
        EXPECT_EQ(Player().dailyLoginDayIndex, (day + 1) % 7);
    }
}

// Sea chests

TEST_F(Progression, ASeaChestOpensOnceADayAndIsBackTheNextDay) {
    PlayerData player = ReturningPlayer();
    player.lineLevel = MAX_LEVEL;
    LaunchToDeck(player);
    Moves::Dive(*this);
    Moves::OpenChest(*this, "Chest_01");
    Shot("opened");
    EXPECT_EQ(SpriteOf("Chest_01"), Sprite::Load("sea/chest_open"));
    Moves::ClaimReward(*this);
    // The open chest stays in view while its reward is on offer and disappears once the reward is
    // claimed.
    EXPECT_FALSE(Find("Chest_01"));
    Moves::ReelIn(*this);
    Quit();
    EXPECT_EQ(SavedPlayer().lastChestOpenDate, "2026-03-01");
    EXPECT_THAT(SavedPlayer().dailyOpenedChestIds, ElementsAre("Chest_01"));

    Launch();
    Moves::ReachDeck(*this);
    EXPECT_FALSE(Find("Chest_01")) << "once a day";
    // The date changes while the game is in the background, so coming back is what brings the
    // chest in again and empties the list of opened ones, with no restart.
    Background();
    SetClock("2026-03-02T08:00:00");
    Foreground();
    Wait();
    ASSERT_TRUE(Find("Chest_01"));
    EXPECT_EQ(SpriteOf("Chest_01"), Sprite::Load("sea/chest_closed"));
    EXPECT_THAT(Player().dailyOpenedChestIds, IsEmpty());
    Moves::Dive(*this);
    Moves::OpenChest(*this, "Chest_01");
    Moves::ClaimReward(*this);
}

TEST_F(Progression, AChestOpenedAfterAnUnnoticedMidnightBelongsToTheNewDay) {
    PlayerData player = ReturningPlayer();
    player.lineLevel = MAX_LEVEL;
    player.bagLevel = MAX_LEVEL;
    SetClock("2026-03-01T23:57:00");
    LaunchToDeck(player);
    Moves::Dive(*this);
    Moves::OpenChest(*this, "Chest_01");
    Moves::ClaimReward(*this);
    // The clock jumps in the middle of the dive with no trip to the background, so opening the
    // next chest is the first chance to notice the new day. The old list must be dropped before
    // Chest_02 is added, or Chest_01 would be counted for 2 March as well.
    SetClock("2026-03-02T00:01:00");
    Moves::OpenChest(*this, "Chest_02");
    EXPECT_EQ(Player().lastChestOpenDate, "2026-03-02");
    EXPECT_THAT(Player().dailyOpenedChestIds, ElementsAre("Chest_02"));
    EXPECT_TRUE(Find("Chest_01")) << "yesterday's chest is there again";
    // The change of day brings back the chests of yesterday but must not close the one that was
    // just opened.
    EXPECT_EQ(SpriteOf("Chest_02"), Sprite::Load("sea/chest_open"));
    Moves::ClaimReward(*this);
}

// The start-up

TEST_F(Progression, WithoutAdsNoOutsideServiceStarts) {
    // Both settings come before the launch, because the start-up is what is being tested. With the
    // network off as well, thirty seconds without a disconnect popup show that this mode does not
    // ask for a connection.
    settings.options.noAds = true;
    SetNetwork(false);
    Launch();
    Wait(30);
    EXPECT_FALSE(Find("ConsentForm"));
    EXPECT_FALSE(IsOpen("Disconnect_Popup"));
    EXPECT_FALSE(Find("AdBanner"));
    EXPECT_EQ(log.Count("GameManager: hienQC = false"), 1);
    EXPECT_EQ(log.Count("Fetching Remote Config data") + log.Count("Mobile Ads initialized"), 0);
}

} // namespace
