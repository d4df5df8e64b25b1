#pragma once

#include "Engine/Math.h"

namespace Engine {

// What the one pointer, a finger or the mouse, did. Positions are screen pixels from the top left.
struct PointerEvent {
    enum class Kind { Press, Move, Release };

    Kind kind = Kind::Move;
    Vec2 position;
};

// The pointer as of this frame, whatever it is over.
namespace Pointer {

// True for at least one frame for every press, however short.
bool IsPressed();
Vec2 Position();

} // namespace Pointer
} // namespace Engine
