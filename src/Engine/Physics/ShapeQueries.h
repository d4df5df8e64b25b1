#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/b2_fixture.h>

#include <optional>

// Inside the engine: the questions that Box2D's world does not answer by itself.
namespace Engine {

Collider& ColliderOf(b2Fixture& fixture);

inline Layers LayersOf(const b2Fixture& fixture) {
    return fixture.GetFilterData().categoryBits;
}

// Calls `visit` on the fixtures of those layers whose boxes meet `bounds`.
template <class Visit> void QueryFixtures(const b2World& world, const Rect& bounds, Layers layers, const Visit& visit) {
    struct Query : b2QueryCallback {
        Layers layers;
        const Visit& visit;

        Query(Layers layers, const Visit& visit) : layers(layers), visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if ((LayersOf(*fixture) & layers) != 0)
                visit(*fixture);
            return true;
        }
    } query(layers, visit);
    world.QueryAABB(&query, {ToBox2D(bounds.min), ToBox2D(bounds.max)});
}

// A convex shape that moves in a straight line.
struct Sweep {
    const b2Shape& shape;
    Vec2 origin;
    Vec2 direction;
    float distance;

    Rect Bounds() const;
    // Where it first touches the fixture while closing in on it.
    std::optional<CastHit> Against(b2Fixture& fixture) const;
};

} // namespace Engine
