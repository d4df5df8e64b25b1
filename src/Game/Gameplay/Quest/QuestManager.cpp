/*
 * Counts catches in the save record, where `questProgress` runs parallel to the objectives of the
 * current quest. ValidateQuestData restores that match and is called before the counters are used,
 * so the loops can index both lists together. Counting, instant completion and claiming all end in
 * AnnounceProgress, which marks the save and tells the listeners.
 */
#include "Game/Gameplay/Quest/QuestManager.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/EventBus/EventBus.h"

namespace {

void AnnounceProgress() {
    DataManager::Ins->MarkDirty();
    EventBus::Publish(OnQuestProgressEvent{});
}

} // namespace

void QuestManager::OnEnable() {
    EventBus::Subscribe(*this, &QuestManager::OnFishCaught);
}

void QuestManager::OnDisable() {
    EventBus::Unsubscribe(*this, &QuestManager::OnFishCaught);
}

const QuestData* QuestManager::GetCurrentQuest() const {
    // A negative saved index counts as 0. With ten quests, an index of 10 is past the end and
    // gives null.
    const auto index = static_cast<std::size_t>(std::max(Player().currentQuestIndex, 0));
    return index < _questList.size() ? &_questList[index] : nullptr;
}

// Makes the saved progress fit the current quest, which it returns: one counter in range for each objective.
const QuestData* QuestManager::ValidateQuestData() const {
    PlayerData& player = Player();
    player.currentQuestIndex = std::max(player.currentQuestIndex, 0);
    player.currentQuestAdsWatched = std::max(player.currentQuestAdsWatched, 0);
    const QuestData* quest = GetCurrentQuest();
    if (!quest)
        return nullptr;
    // Only the number of counters is compared, so counts from another quest with equally many
    // objectives would pass.
    if (player.questProgress.size() != quest->objectives.size())
        player.questProgress.assign(quest->objectives.size(), 0);
    for (std::size_t i = 0; i < quest->objectives.size(); ++i)
        player.questProgress[i] = std::clamp(player.questProgress[i], 0, quest->objectives[i].requiredAmount);
    return quest;
}

void QuestManager::OnFishCaught(const OnFishCaughtEvent& event) {
    // Catches made before the quest intro has been shown do not count.
    const QuestData* quest = Player().hasShownQuestIntro ? ValidateQuestData() : nullptr;
    if (!quest)
        return;
    bool changed = false;
    for (std::size_t i = 0; i < quest->objectives.size(); ++i) {
        const QuestObjective& objective = quest->objectives[i];
        int& caught = Player().questProgress[i];
        // One catch advances every unfinished objective for its species, and a counter stops at
        // its requirement.
        if (objective.targetFish->id == event.fishId && caught < objective.requiredAmount) {
            ++caught;
            changed = true;
        }
    }
    if (changed)
        AnnounceProgress();
}

bool QuestManager::IsCurrentQuestComplete() const {
    const QuestData* quest = ValidateQuestData();
    // Equality is enough because validation has capped each counter at its requirement. A quest
    // without objectives counts as complete.
    return quest &&
           std::ranges::equal(Player().questProgress, quest->objectives, {}, {}, &QuestObjective::requiredAmount);
}

void QuestManager::InstantCompleteQuest() const {
    const QuestData* quest = ValidateQuestData();
    if (!quest)
        return;
    // Writes over existing elements, which relies on validation having sized the list.
    std::ranges::transform(quest->objectives, Player().questProgress.begin(), &QuestObjective::requiredAmount);
    AnnounceProgress();
}

void QuestManager::ClaimReward() const {
    const QuestData* quest = ValidateQuestData();
    if (!quest)
        return;
    PlayerData& player = Player();
    player.AddPearls(quest->rewardPearls);
    ++player.currentQuestIndex;
    // Without this, a next quest with the same number of objectives would inherit the finished
    // counts.
    player.questProgress.clear();
    player.currentQuestAdsWatched = 0;
    // Gives the next quest its zeroed counters before others are told to refresh.
    ValidateQuestData();
    if (GameplayManager::Instance)
        GameplayManager::Instance->NotifyDataChanged();
    AnnounceProgress();
}
