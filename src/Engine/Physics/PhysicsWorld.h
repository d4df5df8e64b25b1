#pragma once

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <vector>

namespace Engine {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

// Inside the engine: the Box2D world, kept in step with the scene.
//
// No Box2D body ever turns. A collider's rotation and scale are baked into its fixtures, which are remade when that
// changes them; so which colliders touch is tracked here, and not by the life of Box2D's contacts.
class PhysicsWorld : b2ContactFilter, b2ContactListener {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();

    // The world, after it has caught up with every object that has moved.
    b2World& Current();
    // The one body that holds all static colliders.
    b2Body& Ground() { return *_ground; }
    std::uint32_t NextSerial() { return ++_lastSerial; }

    b2Body& Add(Body& body, const b2BodyDef& definition);
    void Remove(Body& body);
    void MarkMoved(Body& body) { _movedBodies.emplace_back(body); }
    void MarkMoved(Collider& collider) { _movedColliders.emplace_back(collider); }

    void IgnoreContacts(Layers a, Layers b);

private:
    friend class PhysicsRunner;

    struct Touch {
        std::uint64_t key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    void Advance(float seconds);
    void Step();
    void SweepTriggers(Body& body);
    void NoteTouch(b2Fixture& a, b2Fixture& b);
    void ReportTouches();
    static void Report(Collider& own, Collider& other, bool began);

    b2World _world{{0, 0}};
    b2Body* _ground;
    // For each layer's bit, the layers that it does not touch.
    std::array<Layers, std::numeric_limits<Layers>::digits> _ignored{};
    std::vector<Body*> _bodies;
    std::vector<Ref<Body>> _movedBodies;
    std::vector<Ref<Collider>> _movedColliders;
    std::vector<Touch> _touches;
    std::vector<Touch> _previousTouches;
    std::uint32_t _lastSerial = 0;
    float _unsimulatedTime = 0;
};

} // namespace Engine
