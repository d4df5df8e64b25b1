#pragma once

#include "Game/Utils/Data/BaseData.h"
#include "Game/Utils/Data/Upgrades.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vexo::Data {

struct ScaledFishData {
    std::string fishId;
    int meatPotential = 0;
};

struct CookedMeatData {
    std::string originalFishId;
    int meatValue = 0;
};

// One particular piece of meat, whatever is taken from the list around it.
using CookedMeat = std::shared_ptr<const CookedMeatData>;

struct FishCatchStat {
    std::string fishId;
    int count = 0;
};

// All that is saved of a player. Whoever changes it calls DataManager::MarkDirty. A loaded record may hold any
// number in any field, so levels are read with Level and indexes are clamped where they are used.
class PlayerData final : public BaseData {
public:
    bool isNewPlayer = true;
    bool isSound = true;
    bool isMusic = true;
    bool isVibration = true;
    float musicVolume = 1;

    int pearls = 100;
    int lineLevel = 1;
    int hookLevel = 1;
    int knifeLevel = 1;
    int bagLevel = 1;

    std::vector<std::string> fishInBag;
    std::vector<ScaledFishData> scaledFishBin;
    std::vector<CookedMeat> cookedMeats;
    int currentCustomerIndex = 0;
    int currentCustomerMeatReceived = 0;

    std::vector<std::string> unlockedFishIds;
    std::vector<std::string> seenFishIds;
    std::vector<int> claimedMilestoneIndexes;
    std::vector<FishCatchStat> totalCatchStats;
    int savedStars = 0;

    std::string lastDailyClaimTime;
    int dailyLoginDayIndex = 0;
    int totalDaysClaimed = 0;

    int currentQuestIndex = 0;
    std::vector<int> questProgress;
    bool hasShownQuestIntro = false;
    int currentQuestAdsWatched = 0;

    std::string lastChestOpenDate;
    std::vector<std::string> dailyOpenedChestIds;

    PlayerData();

    int GetFishCount() const { return static_cast<int>(fishInBag.size()); }
    int GetMeatCount() const { return static_cast<int>(cookedMeats.size()); }
    // Also unlocks the species and counts the catch. The bag's capacity is the caller's business.
    void AddFishToBag(const std::string& fishId);
    int GetCatchCount(std::string_view fishId) const;
    void AddCookedMeat(const std::string& fishId, int finalMeatValue);
    // A negative amount spends. The balance stays between 0 and the largest int.
    void AddPearls(int amount);
    void ResetData();

    // From 1 to MAX_LEVEL, whatever is stored.
    int Level(UpgradeType type) const;
    void SetLevel(UpgradeType type, int level);

    // A claim date that is no date counts as never claimed; one in the future holds the reward back.
    bool CanClaimDailyReward() const;
    bool HasClaimedDailyRewardToday() const;

private:
    std::string_view TypeName() const override { return "PlayerData"; }
};

// For sums of saved numbers, which may already stand at the limit.
int SaturatingAdd(int a, int b);

template <class T, class Value> bool Contains(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace Vexo::Data
