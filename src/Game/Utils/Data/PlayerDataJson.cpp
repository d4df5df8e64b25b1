/*
 * Turns a PlayerData into JSON text and back. The VisitFields overloads name each record's keys
 * once, and Write and Read walk them recursively, choosing by the type of each field how to treat
 * it. Reading starts from a default PlayerData and overwrites only what the text holds, checking
 * each value's JSON type on the way.
 */
#include "Game/Utils/Data/PlayerDataJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace Vexo::Data {
namespace {

using Json = nlohmann::ordered_json;

// Ignores const, so that one VisitFields takes the const record that Write holds and the mutable
// one that Read fills.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each record's keys, in the order of the file. Reading and writing both go by these.

void VisitFields(Is<ScaledFishData> auto& fish, const auto& visit) {
    visit("fishId", fish.fishId);
    visit("meatPotential", fish.meatPotential);
}

void VisitFields(Is<CookedMeatData> auto& meat, const auto& visit) {
    visit("originalFishId", meat.originalFishId);
    visit("meatValue", meat.meatValue);
}

void VisitFields(Is<FishCatchStat> auto& stat, const auto& visit) {
    visit("fishId", stat.fishId);
    visit("count", stat.count);
}

// A field left out here is not saved and comes back as its default. Renaming a key has the same
// effect on saves that hold the old one.
void VisitFields(Is<PlayerData> auto& data, const auto& visit) {
    visit("isNewPlayer", data.isNewPlayer);
    visit("isSound", data.isSound);
    visit("isMusic", data.isMusic);
    visit("isVibration", data.isVibration);
    visit("musicVolume", data.musicVolume);
    visit("pearls", data.pearls);
    visit("lineLevel", data.lineLevel);
    visit("hookLevel", data.hookLevel);
    visit("knifeLevel", data.knifeLevel);
    visit("bagLevel", data.bagLevel);
    visit("fishInBag", data.fishInBag);
    visit("scaledFishBin", data.scaledFishBin);
    visit("cookedMeats", data.cookedMeats);
    visit("currentCustomerIndex", data.currentCustomerIndex);
    visit("currentCustomerMeatReceived", data.currentCustomerMeatReceived);
    visit("unlockedFishIds", data.unlockedFishIds);
    visit("seenFishIds", data.seenFishIds);
    visit("claimedMilestoneIndexes", data.claimedMilestoneIndexes);
    visit("totalCatchStats", data.totalCatchStats);
    visit("savedStars", data.savedStars);
    visit("lastDailyClaimTime", data.lastDailyClaimTime);
    visit("dailyLoginDayIndex", data.dailyLoginDayIndex);
    visit("totalDaysClaimed", data.totalDaysClaimed);
    visit("currentQuestIndex", data.currentQuestIndex);
    visit("questProgress", data.questProgress);
    visit("hasShownQuestIntro", data.hasShownQuestIntro);
    visit("currentQuestAdsWatched", data.currentQuestAdsWatched);
    visit("lastChestOpenDate", data.lastChestOpenDate);
    visit("dailyOpenedChestIds", data.dailyOpenedChestIds);
}

template <class T> constexpr bool IS_LIST = false;
template <class T> constexpr bool IS_LIST<std::vector<T>> = true;

template <class T> Json Write(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || Is<T, std::string>) {
        return value;
    } else if constexpr (Is<T, CookedMeat>) {
        // Written as a plain record, without a trace of the pointer, which must not be null.
        return Write(*value);
    } else if constexpr (IS_LIST<T>) {
        // Made an array at the start, so that an empty list is written as [] and not as null,
        // which Read would refuse.
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(Write(item));
        return list;
    } else {
        Json record = Json::object();
        // The ordered_json type keeps keys in the order of insertion, which is that of
        // VisitFields.
        VisitFields(value, [&](const char* key, const auto& field) { record[key] = Write(field); });
        return record;
    }
}

void Require(bool isRightType, std::string_view key) {
    if (!isRightType)
        throw std::runtime_error(fmt::format("{} has the wrong type", key));
}

// A number too large for its field becomes the largest that fits, so that the record can be written again.
template <class Number> Number Fit(double number) {
    using Limits = std::numeric_limits<Number>;
    // Converting a double that is out of range to int is undefined, so it is clamped first:
    // 3000000000 becomes 2147483647. A float field given 1e300 gets the largest float; infinity
    // would be written as null.
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

template <class T> void Read(const nlohmann::json& json, std::string_view key, T& value) {
    // bool must be caught here, before the numbers, because is_arithmetic is true of it as well.
    if constexpr (Is<T, bool> || Is<T, std::string>) {
        Require(Is<T, bool> ? json.is_boolean() : json.is_string(), key);
        json.get_to(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // An int field refuses 3.0, which the parser holds as a floating-point number, while a
        // float field accepts 3.
        Require(Is<T, int> ? json.is_number_integer() : json.is_number(), key);
        value = Fit<T>(json.get<double>());
    } else if constexpr (Is<T, CookedMeat>) {
        // Filled as a local first, because the shared piece is const once it is made.
        CookedMeatData meat;
        Read(json, key, meat);
        value = std::make_shared<const CookedMeatData>(std::move(meat));
    } else if constexpr (IS_LIST<T>) {
        Require(json.is_array(), key);
        for (const nlohmann::json& item : json)
            Read(item, key, value.emplace_back());
    } else {
        Require(json.is_object(), key);
        VisitFields(value, [&](const char* fieldKey, auto& field) {
            // Only an absent key keeps the default; a key that holds null fails the type check.
            if (const auto member = json.find(fieldKey); member != json.end())
                Read(*member, fieldKey, field);
        });
    }
}

} // namespace

// Throws when a string is not valid UTF-8, as dump does by default.
std::string ToJson(const PlayerData& data) {
    return Write(data).dump();
}

// A failure anywhere throws before the return, so the caller never gets a half-read record.
PlayerData PlayerDataFromJson(std::string_view text) {
    PlayerData data;
    Read(nlohmann::json::parse(text), "the record", data);
    return data;
}

} // namespace Vexo::Data
