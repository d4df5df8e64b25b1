#pragma once

#include "Game/Utils/Data/QuestData.h"
#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

#include <span>

// Leads the player through the list of quests: counts catches towards the current one, and pays it out.
class QuestManager : public Component {
public:
    static inline Ref<QuestManager> Instance;

    explicit QuestManager(std::span<const QuestData> questList) : _questList(questList) {}

    // Null once every quest is done.
    const QuestData* GetCurrentQuest() const;
    bool IsCurrentQuestComplete() const;
    void InstantCompleteQuest() const;
    // Pays the current quest and opens the next. Whether it is complete is the caller's business.
    void ClaimReward() const;

private:
    void OnCreate() override { Scene::ClaimInstance(Instance, *this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { ValidateQuestData(); }

    const QuestData* ValidateQuestData() const;
    void OnFishCaught(const OnFishCaughtEvent& event);

    std::span<const QuestData> _questList;
};
