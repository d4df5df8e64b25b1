#pragma once

namespace Engine {

class PhysicsWorld {
public:
    static void Advance(float /*seconds*/) {}
};

} // namespace Engine
