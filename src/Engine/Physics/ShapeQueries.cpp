/*
 * Maps fixtures back to colliders and finds where a moving convex shape first meets a fixture.
 * Bounds gives the box in which to look for candidates, and Against moves the shape forward by as
 * much as the gap allows until it touches, turns out not to be closing in, or runs out of distance
 * or rounds.
 */
#include "Engine/Physics/ShapeQueries.h"

#include <box2d/b2_distance.h>

#include <bit>

namespace Engine {
namespace {

constexpr float TOUCHING_GAP = 0.001f;
constexpr int MAX_ADVANCES = 20;

b2Transform At(Vec2 position) {
    return {ToBox2D(position), b2Rot(0)};
}

} // namespace

Collider& ColliderOf(b2Fixture& fixture) {
    // Collider::AddFixtures stored this pointer, and a fixture without one must not be passed in.
    return *std::bit_cast<Collider*>(fixture.GetUserData().pointer);
}

Rect Sweep::Bounds() const {
    b2AABB box;
    shape.ComputeAABB(&box, At(origin), 0);
    const Rect start{FromBox2D(box.lowerBound), FromBox2D(box.upperBound)};
    const Vec2 path = direction * distance;
    return start.United({start.min + path, start.max + path});
}

// Conservative advancement: two convex shapes cannot meet before the gap between them has closed at its present
// rate. Unlike b2ShapeCast, this also answers for shapes that overlap from the start.
std::optional<CastHit> Sweep::Against(b2Fixture& fixture) const {
    b2DistanceInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.Set(&shape, 0);
    input.transformA = fixture.GetBody()->GetTransform();
    // Distances are taken between the shapes' cores, and the radii come off the gap below.
    input.useRadii = false;
    b2SimplexCache cache{};

    float travelled = 0;
    for (int advance = 0; advance < MAX_ADVANCES && travelled <= distance; ++advance) {
        const Vec2 position = origin + direction * travelled;
        input.transformB = At(position);
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &input);

        Vec2 normal = Normalized(FromBox2D(nearest.pointB - nearest.pointA));
        // Overlapping cores give no direction. A shape that has travelled takes the way it came,
        // one that starts inside the way out from the middle of the fixture's box.
        if (normal == Vec2{})
            normal = travelled > 0 ? -direction : Normalized(position - FromBox2D(fixture.GetAABB(0).GetCenter()));
        const float closing = -glm::dot(direction, normal);
        // Tested before the gap, so a shape that overlaps but is moving away gets no hit.
        if (closing <= 0)
            return std::nullopt;
        const float gap = nearest.distance - input.proxyA.m_radius - input.proxyB.m_radius;
        if (gap < TOUCHING_GAP)
            return CastHit{&ColliderOf(fixture), FromBox2D(nearest.pointA) + normal * input.proxyA.m_radius, normal,
                           travelled};
        // At a slant the gap closes more slowly: a gap of 2 with a closing rate of 0.5 allows 4 of
        // travel.
        travelled += gap / closing;
    }
    return std::nullopt;
}

} // namespace Engine
