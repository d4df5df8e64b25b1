/*
 * Plain records that EventBus passes to handlers by const reference. The bus finds handlers by the
 * exact type of the record, so even a happening without data needs a struct of its own. The
 * pointers in them own nothing.
 */
#pragma once

#include "Game/Utils/Prelude.h"

#include <string>

class FishAI;
struct FishData;
// An enum class declared without a type has int beneath, which is enough for newState{} below to
// be zero; the full definition must keep that type.
enum class GameState;

// The records that travel over the EventBus, one for each kind of happening.
namespace Vexo::Events {

struct OnTutEndEvent {};

struct OnCurrencyChangedEvent {
    int currentPearls = 0;
};

struct OnInventoryChangedEvent {
    int currentFishCount = 0;
    int currentMeatCount = 0;
    int maxCapacity = 0;
};

// Carries the hook and line levels only; there is no field for the knife or the bag.
struct OnUpgradeEvent {
    int currentHookLevel = 0;
    int currentLineLevel = 0;
};

struct OnFishCaughtEvent {
    std::string fishId;
    Ref<FishAI> fishInstance;
};

struct OnHookRetractEvent {
    bool isFullBag = false;
};

struct OnFishingLineUpdateEvent {
    // The share of the line that is left, from 0 to 1.
    float percent = 0;
};

struct OnStartScalingEvent {
    const FishData* fishData = nullptr;
};

struct OnScaleProcessedEvent {
    bool isSuccess = false;
};

struct OnScalingFinishedEvent {
    int meatPotential = 0;
};

struct OnGrillingFinishedEvent {
    std::string fishId;
    int finalMeat = 0;
    bool isPerfect = false;
};

struct OnBagFullEvent {};

struct OnGameStateChangedEvent {
    GameState newState{};
};

enum class InteractionZoneType { None, Fishing, Cooking, Trading };

struct OnInteractZoneChangedEvent {
    InteractionZoneType zoneType = InteractionZoneType::None;
};

struct OnCustomerLeaveEvent {};
struct OnQuestProgressEvent {};
struct OnNewFishPopupCompleteEvent {};
struct OnNewFishPopupOpenEvent {};

} // namespace Vexo::Events
