/*
 * Answers ray, circle and point questions by filtering Box2D's fixtures by layer and mapping them
 * back to colliders. A question that reaches Box2D goes through PhysicsWorld::Current, so moves
 * still in the queue are applied first. Triggers are found like solid colliders, since no query
 * looks at the kind.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/ShapeQueries.h"

#include <box2d/b2_circle_shape.h>

namespace Engine::Physics {
namespace {

b2CircleShape CircleShape(float radius) {
    b2CircleShape circle;
    circle.m_radius = radius;
    return circle;
}

// Box2D reports hits in no fixed order. Returning the fraction cuts the ray off there, so a later
// report can only be as near or nearer and the last one stored wins: 0.6 and then 0.25 of a ray of
// length 10 ends as a distance of 2.5.
class NearestRayHit : public b2RayCastCallback {
public:
    std::optional<CastHit> hit;

    NearestRayHit(float distance, Layers layers) : _distance(distance), _layers(layers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float PASS_THROUGH = -1;
        if ((LayersOf(*fixture) & _layers) == 0)
            return PASS_THROUGH;
        hit = {&ColliderOf(*fixture), FromBox2D(point), FromBox2D(normal), fraction * _distance};
        return fraction;
    }

private:
    float _distance;
    Layers _layers;
};

} // namespace

void IgnoreContacts(Layers a, Layers b) {
    PhysicsWorld::Get().IgnoreContacts(a, b);
}

std::optional<CastHit> CastRay(Vec2 origin, Vec2 direction, float distance, Layers layers) {
    const Vec2 end = origin + direction * distance;
    NearestRayHit nearest(distance, layers);
    // Box2D asserts that a ray has a length.
    if (SquaredLength(end - origin) > 0)
        PhysicsWorld::Get().Current().RayCast(&nearest, ToBox2D(origin), ToBox2D(end));
    return nearest.hit;
}

std::optional<CastHit> CastCircle(Vec2 origin, float radius, Vec2 direction, float distance, Layers layers) {
    const b2CircleShape circle = CircleShape(radius);
    Sweep sweep{circle, origin, direction, distance};
    std::optional<CastHit> nearest;
    QueryFixtures(PhysicsWorld::Get().Current(), sweep.Bounds(), layers, [&](b2Fixture& fixture) {
        if (const auto hit = sweep.Against(fixture)) {
            nearest = hit;
            // Shortening the sweep makes Against turn down whatever lies farther: after a hit at
            // 4, a fixture at 6 gives none. The bounds were taken before the query and stay at
            // full length.
            sweep.distance = hit->distance;
        }
    });
    return nearest;
}

bool OverlapsCircle(Vec2 center, float radius, Layers layers) {
    const b2CircleShape circle = CircleShape(radius);
    const b2Transform place(ToBox2D(center), b2Rot(0));
    bool overlaps = false;
    QueryFixtures(
        PhysicsWorld::Get().Current(), Rect::Around(center, Vec2(2 * radius)), layers, [&](b2Fixture& fixture) {
            // The query only compares boxes, so the shapes themselves are tested here.
            overlaps |= b2TestOverlap(&circle, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform());
        });
    return overlaps;
}

Collider* ColliderAt(Vec2 point, Layers layers) {
    Collider* nearest = nullptr;
    QueryFixtures(PhysicsWorld::Get().Current(), {point, point}, layers, [&](b2Fixture& fixture) {
        Collider& collider = ColliderOf(fixture);
        // A smaller depth is nearer the camera. At equal depths the first one visited stays.
        if (fixture.TestPoint(ToBox2D(point)) && (!nearest || collider.Host().Depth() < nearest->Host().Depth()))
            nearest = &collider;
    });
    return nearest;
}

} // namespace Engine::Physics
