/*
 * Gives gameplay code a typed front for its analytics: callers hand over a count, an id, a flag or
 * an enum value and need not write an event name as text. Where an event reports a kind, an enum
 * limits the choice, so a wrong kind fails to compile.
 */
#pragma once

#include <string_view>

// The vocabulary of play analytics: one operation for each measured moment, each an event with one parameter.
namespace DataBucket {

enum class UpgradeItem { Knife, Hook, Rod, Bag };
enum class CookingBackType { OutOfFish, ManualBack, BagFull };
enum class FeedingClaimType { ClaimInter, ClaimCheckInter };
enum class NotEnoughMoneyAction { NEMCheck, NEMCheckInter };

void LogTutorial_CatchFish(int fishCount);
void LogTutorial_ProcessingFish(int fishCount);
void LogTutorial_FeedingFish(bool isSuccess);
void LogTutorial_Upgrade(UpgradeItem item);

void LogFishing_Slot(int fishCount);
void LogFishing_Type(std::string_view fishTypeId);
void LogFishing_MaxDepth(int regionDepth);
// Chests met while fishing are told apart by a text id, whereas LogCollection_Chest takes a
// number, so the two ids are not interchangeable.
void LogFishing_ChestClaim(std::string_view chestId);
void LogFishing_ChestCheckInt(std::string_view chestId);

void LogCooking_Scale(int percent);
void LogCooking_Grill(bool isSuccess);
void LogCooking_Back(CookingBackType type);
void LogCooking_BackCheckInt(CookingBackType type);

void LogFeeding_Creature(int creatureId);
void LogFeeding_Claim(FeedingClaimType type);

void LogUpgrade_Type(UpgradeItem item);
void LogUpgrade_NotEnoughMoney(NotEnoughMoneyAction action);

void LogMission_Complete(int missionId);
void LogMission_Reward(int missionId);
void LogCollection_Chest(int chestId);
void LogDaily_Reward(int dayIndex);

} // namespace DataBucket
