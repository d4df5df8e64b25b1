#pragma once

#include "Engine/Tween/TweenNode.h"

namespace Engine {

// Inside the engine: the pool of tween nodes, which it advances in the order they were started.
class TweenRunner {
public:
    static TweenNode& Start(Owner target, float duration);
    // Null once the tween has ended.
    static TweenNode* Find(std::uint32_t slot, std::uint64_t id);
    static void StopAll(EntityId target);

    static void Advance();
};

} // namespace Engine
