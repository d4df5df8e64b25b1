#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

class b2Body;

namespace Engine {

class Collider;

// Makes the colliders on and below its object one moving thing. A collider without a body is static.
// There is no gravity, and the simulation never turns a body: its rotation is the game's to set.
class Body : public Component {
public:
    enum class Type {
        // Moved by forces and stopped by solid colliders; setting its object's position teleports it.
        Dynamic,
        // Moved only by its object's position. Nothing pushes it, and it touches everything, static colliders too;
        // its triggers also touch whatever they have jumped over.
        Carried,
    };

    explicit Body(Type type = Type::Dynamic);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    void SetDamping(float damping);
    // Keeps a fast body from passing through thin colliders.
    void SetContinuous(bool continuous);
    // A body that is not simulated costs nothing and touches nothing.
    void SetSimulated(bool simulated);
    bool IsSimulated() const { return _simulated; }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Acts during the next physics step.
    void AddForce(Vec2 force);
    // Changes the velocity at once, by the impulse over the mass.
    void AddImpulse(Vec2 impulse);

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    void JoinOrLeaveWorld();
    void ApplySettings();
    void FollowObject();
    void FinishStep();

    Type _type;
    float _mass;
    float _damping = 0;
    bool _continuous = false;
    bool _simulated = true;
    bool _moved = false;
    // Null while the body is not in the world.
    b2Body* _body = nullptr;
    Vec2 _restingVelocity;
    // Where the object was when it and the body last agreed, and how far the body's triggers have been swept.
    Vec2 _objectPosition;
    Vec2 _sweptTo;
    std::vector<Collider*> _colliders;
};

} // namespace Engine
