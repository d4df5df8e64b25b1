#pragma once

#include "Game/Utils/Prelude.h"

// Small animations that the whole game shares, in game time. Those that return a tween can be a step of a sequence.
namespace Motion {

// Flattens to that scale in 0.1 s and springs back to 1 in 0.4 s.
Tween Squash(Ref<Object> target, Vec2 flattened = {1.15f, 0.85f});

// From the target's present scale: wider by the share `amount`, then a tenth taller, then back, in 0.4 s.
Tween Wobble(Ref<Object> target, float amount);

// Shows a tutorial marker, pulsing, or hides it.
void ShowPulsingHint(Ref<Object> marker, bool show);

} // namespace Motion
