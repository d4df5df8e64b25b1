#pragma once

#include "Game/Utils/Prelude.h"

// The pearl that a fed customer tosses aboard. It is destroyed on arrival.
class PearlProjectile : public Component {
public:
    void Launch(Vec2 startPos, Vec2 targetPos, Action onHitCallback);

private:
    Action _onHitPlayer;
};
