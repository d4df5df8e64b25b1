/*
 * Joins a quest's objectives into its title with " and "; each targetFish must be set, and no
 * objectives leave "Catch ".
 */
#include "Game/Utils/Data/QuestData.h"

#include "Game/Utils/Data/FishData.h"

std::string QuestData::GetGeneratedTitle() const {
    std::string title = "Catch ";
    for (const QuestObjective& objective : objectives) {
        if (&objective != &objectives.front())
            title += " and ";
        title += fmt::format("{0} {1}", objective.requiredAmount, objective.targetFish->fishName);
    }
    return title;
}
