#pragma once

#include "Game/UI/Skin.h"

// The pieces and places that the views around the edge of the screen must agree on.
namespace Hud {

constexpr float COUNTERS_Y = -70;

// The middle of the collection button, where a new fish flies to: in the lower right corner, under the customer.
inline const Skin::Spot COLLECTION_BUTTON{-85, 238, Anchor::BOTTOM_RIGHT};
// The middle of the quest card's first line, where the quest's board flies from.
inline const Skin::Spot QUEST_CARD{660, -178, Anchor::TOP_LEFT};

// A layer that fills the part of the view which notches and rounded corners leave free.
Object& SafeLayer(Object& view);

// The pearl counter, in its place at the top left.
Object& PearlCounter(Object& safeLayer);

} // namespace Hud
