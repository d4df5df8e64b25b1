#pragma once

#include "Game/Utils/Prelude.h"

// The game's physics layers.
namespace Layer {

constexpr Layers HOOK = 1U << 1U;
constexpr Layers ROCK = 1U << 2U;
constexpr Layers FISH = 1U << 3U;
// The parts of a fish that only the hook touches: the area in which it is startled, and a long fish's tail.
constexpr Layers FISH_OUTSKIRTS = 1U << 4U;
constexpr Layers CHEST = 1U << 5U;
constexpr Layers KNIFE = 1U << 6U;
constexpr Layers SCALE = 1U << 7U;

} // namespace Layer
