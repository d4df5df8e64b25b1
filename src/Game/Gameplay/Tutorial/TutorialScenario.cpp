/*
 * Turns tutorial.json into scenarios by matching each step name to an action. An unknown name is
 * an error while loading, not in the middle of play.
 */
#include "Game/Gameplay/Tutorial/TutorialScenario.h"

#include "Game/Gameplay/Tutorial/Actions/CookingSteps.h"
#include "Game/Gameplay/Tutorial/Actions/FishingSteps.h"
#include "Game/Gameplay/Tutorial/Actions/TradingSteps.h"

namespace {

template <class T> TutorialScenario::Step Step(std::string name) {
    return {std::move(name), std::make_shared<T>()};
}

// A new action must be added to this list before the content can name it. The list is built anew
// for each call, so no two steps share an action object.
TutorialScenario::Step StepNamedBy(const ContentValue& name) {
    const std::vector<TutorialScenario::Step> known{
        Step<Action_Fishing_Step1>("Action_Fishing_Step1"), Step<Action_Fishing_Step2>("Action_Fishing_Step2"),
        Step<Action_Fishing_Step3>("Action_Fishing_Step3"), Step<Action_Fishing_Step4>("Action_Fishing_Step4"),
        Step<Action_Cooking_Step1>("Action_Cooking_Step1"), Step<Action_Cooking_Step2>("Action_Cooking_Step2"),
        Step<Action_Cooking_Step3>("Action_Cooking_Step3"), Step<Action_Cooking_Step4>("Action_Cooking_Step4"),
        Step<Action_Trading_Step1>("Action_Trading_Step1"), Step<Action_Trading_Step2>("Action_Trading_Step2"),
        Step<Action_Trading_Step3>("Action_Trading_Step3"), Step<Action_Trading_Step4>("Action_Trading_Step4"),
        Step<Action_Trading_Step5>("Action_Trading_Step5"),
    };
    const auto found = std::ranges::find(known, name.String(), &TutorialScenario::Step::name);
    // Fail has to throw, as the iterator could not be dereferenced below.
    if (found == known.end())
        name.Fail("is no tutorial step");
    return *found;
}

} // namespace

std::vector<TutorialScenario> TutorialScenario::LoadAll() {
    std::vector<TutorialScenario> scenarios;
    for (const ContentValue& row : ContentValue::Load("tutorial.json")["scenarios"].Items()) {
        // The reference holds only until the next emplace_back may move the elements, so it is not
        // kept beyond this round.
        TutorialScenario& scenario = scenarios.emplace_back();
        scenario.scenarioID = row["scenarioID"].String();
        for (const ContentValue& name : row["steps"].Items())
            scenario.steps.push_back(StepNamedBy(name));
    }
    return scenarios;
}
