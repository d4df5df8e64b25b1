#pragma once

#include "Game/Utils/Prelude.h"

// Carries a piece of scenery sideways for ever, bobbing as it goes: a row of waves, a gull.
class Drifter : public Component {
public:
    float speed = 0;
    // It stays within a stretch this wide around x = 0, leaving at one end to come back at the other.
    float span = 1;
    float bobHeight = 0;
    float bobSpeed = 1;

private:
    void OnCreate() override { _start = Host().LocalPosition(); }
    void OnFrame() override;

    Vec2 _start;
};
