#pragma once

#include "Game/Gameplay/Tutorial/TutorialAction.h"
#include "Game/Utils/Prelude.h"

#include <memory>
#include <string>
#include <vector>

// A chapter of the tutorial: its steps in playing order.
struct TutorialScenario {
    struct Step {
        std::string name;
        std::shared_ptr<const TutorialAction> action;
    };

    std::string scenarioID;
    std::vector<Step> steps;

    // Those of tutorial.json. Throws ContentError.
    static std::vector<TutorialScenario> LoadAll();
};
