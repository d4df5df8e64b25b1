#pragma once

#include "Game/Gameplay/Tutorial/TutorialAction.h"

// Clears the screen, sails the boat in and calls the first customer.
class Action_Fishing_Step1 final : public TutorialAction {
    Routine Play() const override;
};

// The cook notices the customer and hears its order.
class Action_Fishing_Step2 final : public TutorialAction {
    Routine Play() const override;
};

// Teaches the joystick and the fishing button.
class Action_Fishing_Step3 final : public TutorialAction {
    Routine Play() const override;
};

// Lets the player cast until there is a catch.
class Action_Fishing_Step4 final : public TutorialAction {
    Routine Play() const override;
};
