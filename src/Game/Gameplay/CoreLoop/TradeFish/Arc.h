#pragma once

#include "Game/Utils/Prelude.h"

// Throws an object from where it is to `end`, over a peak 3 units above the higher of the two.
inline Tween FlyInArc(Object& thrown, Vec2 end, float duration, Ease up, Ease down) {
    const float peak = std::max(thrown.Position().y, end.y) + 3;
    Tween::X(thrown, end.x, duration, Ease::Linear);
    return Sequence(thrown)
        .Then(Tween::Y(thrown, peak, duration / 2, up))
        .Then(Tween::Y(thrown, end.y, duration / 2, down));
}
