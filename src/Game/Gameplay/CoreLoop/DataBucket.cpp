/*
 * Reports what the player does as analytics events, each with a single parameter. The public
 * functions pick an event name and a parameter name, turn their argument into a number or text,
 * and hand it to one shared helper. That helper forwards the event to the analytics provider if
 * there is one, and writes it to the log either way. No state is kept here, so the calls need no
 * particular order.
 */
#include "Game/Gameplay/CoreLoop/DataBucket.h"

#include "Game/Utils/Prelude.h"
#include "TessalySDK/Providers/Providers.h"

#include <array>
#include <string>

namespace DataBucket {
namespace {

// The tutorial reports all share this event name, and the parameter name tells the steps apart.
constexpr std::string_view TUTORIAL = "tutorial_start";
constexpr std::string_view FISHING = "gameplay_fishing";
constexpr std::string_view COOKING = "gameplay_cooking";
constexpr std::string_view FEEDING = "gameplay_feeding";
constexpr std::string_view UPGRADE = "gameplay_upgrade";
constexpr std::string_view MISSION = "feature_mission";

void LogEvent(std::string_view eventName, const char* paramName, EventParameter::Value value) {
    // The order must match the alternatives of the value type, because the index of the one held
    // picks the name. An index beyond the list throws.
    constexpr std::array TYPE_NAMES{"int", "double", "string"};
    const EventParameter parameter{paramName, std::move(value)};
    // Without providers the event goes no further than the log line below.
    if (HasProviders())
        GetProviders().analytics.LogEvent(eventName, {&parameter, 1});
    Log::Info("<color=cyan>[Analytics] <b>{}</b> | <b>{}</b> = {} ({})</color>", eventName, paramName, parameter.Text(),
              TYPE_NAMES.at(parameter.value.index()));
}

// The flag travels as text with a capital letter, not as a number.
std::string BoolToParam(bool value) {
    return value ? "True" : "False";
}

// The enum's number is used as an index, so names must stand in the order of the enum's values,
// counted from 0. A value past the end throws, but a reordered enum would quietly report wrong
// names.
template <class Enum, class... Names> std::string NameAt(Enum value, Names... names) {
    return std::array{names...}.at(static_cast<std::size_t>(value));
}

// The item with value 2 is reported as "Rod", for example.
std::string EnumToParam(UpgradeItem item) {
    return NameAt(item, "Knife", "Hook", "Rod", "Bag");
}

std::string EnumToParam(CookingBackType type) {
    return NameAt(type, "Out_of_Fish", "Manual_Back", "Bag_full");
}

std::string EnumToParam(FeedingClaimType type) {
    return NameAt(type, "Claim_Inter", "Claim_Check_Inter");
}

std::string EnumToParam(NotEnoughMoneyAction action) {
    return NameAt(action, "NEM_Check", "NEM_Check_Inter");
}

} // namespace

// Counts are passed as numbers, whereas ids are turned into text.
void LogTutorial_CatchFish(int fishCount) {
    LogEvent(TUTORIAL, "catch_fish", fishCount);
}

void LogTutorial_ProcessingFish(int fishCount) {
    LogEvent(TUTORIAL, "processing_fish", fishCount);
}

void LogTutorial_FeedingFish(bool isSuccess) {
    LogEvent(TUTORIAL, "feeding_fish", BoolToParam(isSuccess));
}

void LogTutorial_Upgrade(UpgradeItem item) {
    LogEvent(TUTORIAL, "upgrade", EnumToParam(item));
}

void LogFishing_Slot(int fishCount) {
    LogEvent(FISHING, "slot_fishing", fishCount);
}

// The view is copied into a string, so the parameter does not depend on the caller's buffer.
void LogFishing_Type(std::string_view fishTypeId) {
    LogEvent(FISHING, "type_fishing", std::string(fishTypeId));
}

// Sent as text, although it comes in as a number.
void LogFishing_MaxDepth(int regionDepth) {
    LogEvent(FISHING, "max_depth", std::to_string(regionDepth));
}

void LogFishing_ChestClaim(std::string_view chestId) {
    LogEvent(FISHING, "chest_claim", std::string(chestId));
}

void LogFishing_ChestCheckInt(std::string_view chestId) {
    LogEvent(FISHING, "chest_check_int", std::string(chestId));
}

// The percentage stays a number, unlike the grill's outcome below, which is sent as "True" or
// "False".
void LogCooking_Scale(int percent) {
    LogEvent(COOKING, "scale_cooking", percent);
}

void LogCooking_Grill(bool isSuccess) {
    LogEvent(COOKING, "grill_cooking", BoolToParam(isSuccess));
}

void LogCooking_Back(CookingBackType type) {
    LogEvent(COOKING, "back", EnumToParam(type));
}

void LogCooking_BackCheckInt(CookingBackType type) {
    LogEvent(COOKING, "back_check_int", EnumToParam(type));
}

void LogFeeding_Creature(int creatureId) {
    LogEvent(FEEDING, "creature_feeding", std::to_string(creatureId));
}

void LogFeeding_Claim(FeedingClaimType type) {
    LogEvent(FEEDING, "claim_feeding", EnumToParam(type));
}

void LogUpgrade_Type(UpgradeItem item) {
    LogEvent(UPGRADE, "type_upgrade", EnumToParam(item));
}

void LogUpgrade_NotEnoughMoney(NotEnoughMoneyAction action) {
    LogEvent(UPGRADE, "not_enough_money", EnumToParam(action));
}

// Completing a mission and taking its reward are separate reports under one event name, each
// carrying the mission's id.
void LogMission_Complete(int missionId) {
    LogEvent(MISSION, "mission_complete", std::to_string(missionId));
}

void LogMission_Reward(int missionId) {
    LogEvent(MISSION, "mission_reward", std::to_string(missionId));
}

// Takes a numeric id, while the chest reports of fishing take theirs as text.
void LogCollection_Chest(int chestId) {
    LogEvent("feature_collection", "feature_chest", std::to_string(chestId));
}

// The event and its parameter bear the same name here.
void LogDaily_Reward(int dayIndex) {
    LogEvent("feature_daily", "feature_daily", std::to_string(dayIndex));
}

} // namespace DataBucket
