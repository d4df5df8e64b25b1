/*
 * Changes and reads a player's record, with care for stored numbers that may be out of range. Sums
 * go through SaturatingAdd, levels are clamped when read, and the daily reward is decided by
 * parsing the stored claim date and comparing it with today.
 */
#include "Game/Utils/Data/PlayerData.h"

#include "Game/Utils/Data/DataPath.h"
#include "Game/Utils/Prelude.h"

#include <limits>

namespace Vexo::Data {
namespace {

// The fields must stand in the order of UpgradeType, whose value is the index here.
int PlayerData::*LevelField(UpgradeType type) {
    constexpr std::array FIELDS{&PlayerData::lineLevel, &PlayerData::hookLevel, &PlayerData::knifeLevel,
                                &PlayerData::bagLevel};
    return FIELDS.at(static_cast<std::size_t>(type));
}

} // namespace

PlayerData::PlayerData() {
    SetVersion(DataPath::DATA_VERSION);
}

void PlayerData::AddFishToBag(const std::string& fishId) {
    fishInBag.push_back(fishId);
    if (!Contains(unlockedFishIds, fishId))
        unlockedFishIds.push_back(fishId);

    const auto stat = std::ranges::find(totalCatchStats, fishId, &FishCatchStat::fishId);
    if (stat == totalCatchStats.end())
        totalCatchStats.push_back({fishId, 1});
    else
        stat->count = SaturatingAdd(stat->count, 1);
}

int PlayerData::GetCatchCount(std::string_view fishId) const {
    const auto stat = std::ranges::find(totalCatchStats, fishId, &FishCatchStat::fishId);
    return stat == totalCatchStats.end() ? 0 : stat->count;
}

void PlayerData::AddCookedMeat(const std::string& fishId, int finalMeatValue) {
    cookedMeats.push_back(std::make_shared<const CookedMeatData>(CookedMeatData{fishId, finalMeatValue}));
}

void PlayerData::AddPearls(int amount) {
    // Spending more than there is empties the balance: 100 with -150 gives 0, not -50.
    pearls = std::max(SaturatingAdd(pearls, amount), 0);
}

void PlayerData::ResetData() {
    PlayerData fresh;
    // A new record starts at DATA_VERSION; this carries over the version that the old one had.
    fresh.SetVersion(Version());
    *this = fresh;
}

int PlayerData::Level(UpgradeType type) const {
    // A stored 0 reads as 1 and a stored 12 as 9. SetLevel stores what it is given, so the limit
    // holds only here.
    return std::clamp(this->*LevelField(type), 1, MAX_LEVEL);
}

void PlayerData::SetLevel(UpgradeType type, int level) {
    this->*LevelField(type) = level;
}

bool PlayerData::CanClaimDailyReward() const {
    const std::optional<Date> lastClaim = Calendar::Parse(lastDailyClaimTime);
    return !lastClaim || *lastClaim < Calendar::Today();
}

bool PlayerData::HasClaimedDailyRewardToday() const {
    // A date that does not parse is an empty optional, which equals no day.
    return Calendar::Parse(lastDailyClaimTime) == Calendar::Today();
}

int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, because int overflow is undefined: 2147483647 + 1 stays 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

} // namespace Vexo::Data
