#pragma once

#include <string>
#include <vector>

struct FishData;

struct QuestObjective {
    const FishData* targetFish = nullptr;
    int requiredAmount = 0;
};

// A quest, as the designers describe it in quests.json.
struct QuestData {
    int rewardPearls = 100;
    // That many rewarded ads complete it without a catch.
    int adsToSkip = 1;
    std::vector<QuestObjective> objectives;

    // Such as "Catch 3 Tuna and 1 Eel".
    std::string GetGeneratedTitle() const;
};
