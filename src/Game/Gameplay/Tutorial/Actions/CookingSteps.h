#pragma once

#include "Game/Gameplay/Tutorial/TutorialAction.h"

// Shows the grill.
class Action_Cooking_Step1 final : public TutorialAction {
    Routine Play() const override;
};

// Leads the player to the grill and its button.
class Action_Cooking_Step2 final : public TutorialAction {
    Routine Play() const override;
};

// Demonstrates the knife, and waits for the first fish to be cleaned.
class Action_Cooking_Step3 final : public TutorialAction {
    Routine Play() const override;
};

// Waits for the first grilled fish and the return to the deck.
class Action_Cooking_Step4 final : public TutorialAction {
    Routine Play() const override;
};
