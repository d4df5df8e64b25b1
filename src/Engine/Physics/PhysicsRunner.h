#pragma once

namespace Engine {

// Inside the engine: the runtime's way into physics, which keeps Box2D's headers out of it.
class PhysicsRunner {
public:
    // Runs the fixed steps that are due after that much more game time, each followed by its contacts.
    static void Advance(float seconds);
};

} // namespace Engine
