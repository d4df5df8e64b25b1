#pragma once

#include "Game/Utils/Prelude.h"

// The game's physics layers.
namespace Layer {

constexpr Layers HOOK = 1U << 1U;
constexpr Layers ROCK = 1U << 2U;
constexpr Layers FISH = 1U << 3U;
// The area around a fish in which it notices the hook.
constexpr Layers FISH_SENSE = 1U << 4U;
constexpr Layers CHEST = 1U << 5U;
constexpr Layers KNIFE = 1U << 6U;
constexpr Layers SCALE = 1U << 7U;

} // namespace Layer
