/*
 * Finds a scenario by its id and plays its steps strictly one after another, each starting only
 * when the one before has reported back.
 */
#include "Game/Gameplay/Tutorial/TutorialManager.h"

void TutorialManager::PlayScenario(std::string_view id) {
    const auto scenario = std::ranges::find(_allScenarios, id, &TutorialScenario::scenarioID);
    if (scenario == _allScenarios.end())
        Log::Error("<color=red>[Tutorial] Scenario {} not found!", id);
    else
        StartRoutine(RunScenario(*scenario));
}

// Takes its own copy, whose shared pointers keep the actions alive while their routines run.
Routine TutorialManager::RunScenario(TutorialScenario scenario) {
    Log::Info("<color=cyan>[Tutorial] >>> START SCENARIO: {}</color>", scenario.scenarioID);
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        Log::Info("<color=cyan>[Tutorial] Playing Step {0}: {1}</color>", i, scenario.steps[i].name);
        bool isStepComplete = false;
        scenario.steps[i].action->Execute([&isStepComplete] { isStepComplete = true; });
        // A step that waits for nothing may have set the flag already.
        co_await Until{[&isStepComplete] { return isStepComplete; }};
        Log::Info("<color=cyan>[Tutorial] Step {0} FINISHED.</color>", i);
    }
    Log::Info("<color=cyan>[Tutorial] <<< END SCENARIO: {}</color>", scenario.scenarioID);
}
