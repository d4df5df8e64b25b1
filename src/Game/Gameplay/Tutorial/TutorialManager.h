#pragma once

#include "Game/Gameplay/Tutorial/TutorialScenario.h"
#include "Game/Utils/Prelude.h"

#include <string_view>
#include <vector>

// Plays the scenarios of a new player's first minutes. Every routine of the tutorial runs on it, and ends with it.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> Instance;

    explicit TutorialManager(std::vector<TutorialScenario> scenarios) : _allScenarios(std::move(scenarios)) {}

    void PlayScenario(std::string_view id);

private:
    void OnCreate() override { Scene::ClaimInstance(Instance, *this); }

    static Routine RunScenario(TutorialScenario scenario);

    std::vector<TutorialScenario> _allScenarios;
};
