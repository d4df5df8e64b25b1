#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// Makes the colliders on and below its object one moving thing. A collider without a body is static.
// There is no gravity, and the simulation never turns a body: its rotation is the game's to set.
class Body : public Component {
public:
    enum class Type {
        // Moved by forces and stopped by solid colliders; setting its object's position teleports it.
        Dynamic,
        // Moved only by its object's position. Nothing pushes it, and it touches everything, static colliders too.
        Carried,
    };

    explicit Body(Type type = Type::Dynamic);

    float Mass() const;
    void SetMass(float mass);
    void SetDamping(float damping);
    // Keeps a fast body from passing through thin colliders.
    void SetContinuous(bool continuous);
    // A body that is not simulated costs nothing and touches nothing.
    void SetSimulated(bool simulated);
    bool IsSimulated() const;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Acts during the next physics step.
    void AddForce(Vec2 force);
    // Changes the velocity at once, by the impulse over the mass.
    void AddImpulse(Vec2 impulse);
};

} // namespace Engine
