/*
 * Checks the player record and the rules that work on it: its JSON text, pearls, catches, upgrade
 * prices and the daily reward. Reading is lenient about missing keys, unknown keys and numbers out
 * of range, and writing gives a fixed order of keys, so whole records can be compared as text.
 * Out-of-range levels are kept as read and limited only when asked for through Level.
 */
#include "Game/Utils/Data/PlayerDataJson.h"
#include "Game/Utils/Prelude.h"
#include "Support/EngineTest.h"

#include <climits>

using testing::ElementsAre;

namespace {

// Fixes key names, order and default values alike; renaming a key would make existing saves lose
// that value, as a missing key is read as its default.
TEST(SaveText, OfAFreshRecordHasEveryKeyInOrder) {
    EXPECT_EQ(ToJson(PlayerData{}),
              R"({"isNewPlayer":true,"isSound":true,"isMusic":true,"isVibration":true,"musicVolume":1.0,"pearls":100,)"
              R"("lineLevel":1,"hookLevel":1,"knifeLevel":1,"bagLevel":1,"fishInBag":[],"scaledFishBin":[],)"
              R"("cookedMeats":[],"currentCustomerIndex":0,"currentCustomerMeatReceived":0,"unlockedFishIds":[],)"
              R"("seenFishIds":[],"claimedMilestoneIndexes":[],"totalCatchStats":[],"savedStars":0,)"
              R"("lastDailyClaimTime":"","dailyLoginDayIndex":0,"totalDaysClaimed":0,"currentQuestIndex":0,)"
              R"("questProgress":[],"hasShownQuestIntro":false,"currentQuestAdsWatched":0,"lastChestOpenDate":"",)"
              R"("dailyOpenedChestIds":[]})");
}

// The values differ from the defaults, so a field that is not read or not written changes the
// text. The bag level of 99 and the customer index of -8 must come back as they are, as must
// accented letters, escaped quotes and a date that is none.
TEST(SaveText, SurvivesReadingAndWritingUnchanged) {
    const std::string text =
        R"({"isNewPlayer":false,"isSound":false,"isMusic":false,"isVibration":false,"musicVolume":0.25,"pearls":7,)"
        R"("lineLevel":2,"hookLevel":3,"knifeLevel":4,"bagLevel":99,"fishInBag":["a","cá \"b\""],)"
        R"("scaledFishBin":[{"fishId":"c","meatPotential":5}],"cookedMeats":[{"originalFishId":"d","meatValue":6}],)"
        R"("currentCustomerIndex":-8,"currentCustomerMeatReceived":9,"unlockedFishIds":["e"],"seenFishIds":["f"],)"
        R"("claimedMilestoneIndexes":[0,2],"totalCatchStats":[{"fishId":"g","count":10}],"savedStars":11,)"
        R"("lastDailyClaimTime":"2026-01-02","dailyLoginDayIndex":12,"totalDaysClaimed":13,"currentQuestIndex":14,)"
        R"("questProgress":[15],"hasShownQuestIntro":true,"currentQuestAdsWatched":16,"lastChestOpenDate":"soon",)"
        R"("dailyOpenedChestIds":["h"]})";
    EXPECT_EQ(ToJson(PlayerDataFromJson(text)), text);
}

TEST(SaveText, MayLackKeysHaveOthersAndHoldSenselessNumbers) {
    // Goes through reading, writing and reading again: an oversized number such as the volume of
    // 1e300 must be stored as something that JSON can hold, or the second reading would fail.
    const PlayerData data = PlayerDataFromJson(ToJson(PlayerDataFromJson(
        R"({"hat":{},"pearls":99999999999,"musicVolume":1e300,"hookLevel":0,"bagLevel":99,"knifeLevel":3})")));
    EXPECT_TRUE(data.isNewPlayer);
    EXPECT_EQ(data.pearls, INT_MAX);
    EXPECT_EQ(data.Level(UpgradeType::Line), 1);
    EXPECT_EQ(data.Level(UpgradeType::Hook), 1);
    EXPECT_EQ(data.Level(UpgradeType::Knife), 3);
    EXPECT_EQ(data.Level(UpgradeType::Bag), MAX_LEVEL);
}

TEST(Pearls, StayBetweenZeroAndTheLargestNumber) {
    struct Case {
        int before, amount, after;
    };
    // A plain int sum would overflow in the last two cases. The result is limited instead: INT_MAX
    // - 1 + 200 stays at INT_MAX, and a debt of 5 made larger ends at 0.
    for (const Case c : {Case{100, 50, 150}, {100, -150, 0}, {INT_MAX - 1, 200, INT_MAX}, {-5, INT_MIN, 0}}) {
        PlayerData data;
        data.pearls = c.before;
        data.AddPearls(c.amount);
        EXPECT_EQ(data.pearls, c.after) << c.before << " + " << c.amount;
    }
}

TEST(Catches, FillTheBagUnlockOnceAndAreCountedUntilAReset) {
    PlayerData data;
    // The second eel takes another place in the bag and raises its count to 2, but adds no second
    // unlock.
    for (const char* id : {"eel", "cod", "eel"})
        data.AddFishToBag(id);
    EXPECT_THAT(data.fishInBag, ElementsAre("eel", "cod", "eel"));
    EXPECT_THAT(data.unlockedFishIds, ElementsAre("eel", "cod"));
    EXPECT_EQ(data.GetCatchCount("eel"), 2);
    EXPECT_EQ(data.GetCatchCount("ray"), 0);

    data.SetVersion("0.9");
    data.ResetData();
    EXPECT_EQ(ToJson(data), ToJson(PlayerData{}));
    // The version survives the reset, yet the texts above are equal, because it is not part of the
    // JSON.
    EXPECT_EQ(data.Version(), "0.9");
}

TEST(UpgradePrices, GrowWithTheLevelUpToTheLast) {
    EXPECT_EQ(GetUpgradeCost(UpgradeType::Line, 1), 150);
    EXPECT_EQ(GetUpgradeCost(UpgradeType::Bag, 8), 1900);
    EXPECT_EQ(GetUpgradeCost(UpgradeType::Knife, 8), 1850);
    EXPECT_TRUE(CanAffordUpgrade(UpgradeType::Hook, 1, 100));
    EXPECT_FALSE(CanAffordUpgrade(UpgradeType::Hook, 1, 99));
    // At the last level there is nothing left to buy, so no amount of pearls is enough.
    EXPECT_FALSE(CanAffordUpgrade(UpgradeType::Hook, MAX_LEVEL, INT_MAX));

    const std::vector entries{'a', 'b', 'c'};
    // Levels count from 1, so level 2 gives the second entry. Lower levels give the first entry
    // and higher ones the last. INT_MIN requires limiting before subtracting, as INT_MIN - 1 would
    // overflow.
    for (const auto& [level, entry] : {std::pair{INT_MIN, 'a'}, {0, 'a'}, {2, 'b'}, {9, 'c'}})
        EXPECT_EQ(EntryForLevel(entries, level), entry) << level;
}

using DailyClaimDate = EngineTest;

TEST_F(DailyClaimDate, HoldsTheRewardBackFromTodayOn) {
    struct Case {
        const char* date;
        bool canClaim, claimedToday;
    };
    // The fixture's clock stands on the fourth row's day. An empty or impossible date counts as
    // never claimed, and the day before allows a claim across the end of a month. A date in the
    // future blocks the claim without counting as claimed today.
    for (const Case c : {Case{"", true, false},
                         {"2026-02-30", true, false},
                         {"2026-02-28", true, false},
                         {"2026-03-01", false, true},
                         {"2026-03-02", false, false}}) {
        PlayerData data;
        data.lastDailyClaimTime = c.date;
        EXPECT_EQ(data.CanClaimDailyReward(), c.canClaim) << c.date;
        EXPECT_EQ(data.HasClaimedDailyRewardToday(), c.claimedToday) << c.date;
    }
}

} // namespace
