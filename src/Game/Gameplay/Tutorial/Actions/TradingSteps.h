#pragma once

#include "Game/Gameplay/Tutorial/TutorialAction.h"

// Opens the serving hatch.
class Action_Trading_Step1 final : public TutorialAction {
    Routine Play() const override;
};

// Leads the player to the hatch and its button.
class Action_Trading_Step2 final : public TutorialAction {
    Routine Play() const override;
};

// Waits for the first feeding, then teaches walking away.
class Action_Trading_Step3 final : public TutorialAction {
    Routine Play() const override;
};

// Brings back the whole gameplay screen.
class Action_Trading_Step4 final : public TutorialAction {
    Routine Play() const override;
};

// Points at the upgrades, and ends onboarding when they are closed.
class Action_Trading_Step5 final : public TutorialAction {
    Routine Play() const override;
};
