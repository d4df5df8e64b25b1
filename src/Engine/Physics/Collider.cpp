/*
 * Turns a circle, box or polygon in an object's space into Box2D fixtures and keeps them in line
 * with the object. Enabling or moving a collider only queues it with PhysicsWorld, which later
 * calls FollowObject to find the body, measure the placement from it and remake the fixtures if
 * they no longer fit. Without a body they go on the world's ground. WorldBounds and Contains work
 * from the shape itself and need no fixtures.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <bit>

namespace Engine {
namespace {

// A change smaller than this is not worth new fixtures.
constexpr float TOLERANCE = 0.002f;
// Box2D cannot make a polygon that is any thinner.
constexpr float MIN_THICKNESS = 4 * b2_linearSlop;

bool IsNear(Vec2 a, Vec2 b) {
    return SquaredLength(a - b) < TOLERANCE * TOLERANCE;
}

// A circle cannot become an ellipse, so the longer of the two scaled axes sets its radius: with
// axes of length 2 and 3, a radius of 0.5 becomes 1.5.
Circle Placed(const Circle& circle, const Affine& placement) {
    const float scale = std::sqrt(std::max(SquaredLength(placement.x), SquaredLength(placement.y)));
    return {circle.radius * scale, placement.Point(circle.center)};
}

Rect BoundsOf(std::span<const Vec2> points, const Affine& placement) {
    Rect bounds = Rect::Around(placement.Point(points.front()), {});
    for (const Vec2& point : points)
        bounds = bounds.United(Rect::Around(placement.Point(point), {}));
    return bounds;
}

} // namespace

Collider::Collider(const Shape& shape, Kind kind) : _kind(kind), _serial(PhysicsWorld::Get().NextSerial()) {
    if (const auto* circle = std::get_if<Circle>(&shape))
        _circle = *circle;
    else if (const auto* box = std::get_if<Rect>(&shape))
        _pieces = {{box->min, {box->max.x, box->min.y}, box->max, {box->min.x, box->max.y}}};
    else
        _pieces = ConvexPieces(std::get<Polygon>(shape), b2_maxPolygonVertices);
    // Fish wake and sleep all through a dive; their fixtures come and go without taking memory.
    _fixtures.reserve(_pieces.size() + (_circle ? 1 : 0));
}

Rect Collider::WorldBounds() const {
    const Affine& toWorld = Host().ToWorld();
    if (_circle) {
        const Circle circle = Placed(*_circle, toWorld);
        return Rect::Around(circle.center, Vec2(2 * circle.radius));
    }
    Rect bounds = BoundsOf(_pieces.front(), toWorld);
    for (const Polygon& piece : _pieces)
        bounds = bounds.United(BoundsOf(piece, toWorld));
    return bounds;
}

bool Collider::Contains(Vec2 worldPoint) const {
    if (_circle) {
        const Circle circle = Placed(*_circle, Host().ToWorld());
        return Distance(worldPoint, circle.center) <= circle.radius;
    }
    const Vec2 point = Host().WorldToLocal(worldPoint);
    return std::ranges::any_of(_pieces, [point](const Polygon& piece) { return ConvexContains(piece, point); });
}

void Collider::OnEnable() {
    Host().ReportMoves();
    // Makes the next FollowObject look for the body afresh, as the object may have other parents
    // by now.
    _knowsBody = false;
    OnMoved();
}

void Collider::OnDisable() {
    // Comes before the body is let go, since it has that body's settings applied again.
    RemoveFixtures();
    if (_body)
        std::erase(_body->_colliders, this);
    _body = nullptr;
}

void Collider::OnMoved() {
    // However often the object moves, the collider is queued once until FollowObject clears the
    // flag.
    if (IsLive() && !std::exchange(_moved, true))
        PhysicsWorld::Get().MarkMoved(*this);
}

void Collider::FollowObject() {
    // Cleared even when the collider is no longer live, or it could not be queued again once
    // enabled.
    _moved = false;
    if (!IsLive())
        return;
    if (!std::exchange(_knowsBody, true)) {
        _body = Host().FindInParents<Body>();
        if (_body)
            _body->_colliders.push_back(this);
    }
    b2Body* holder = _body ? _body->_body : &PhysicsWorld::Get().Ground();
    if (!holder)
        return;

    // Only the position is measured from the body: an object at (5, 3) with its body at (4, 3)
    // gets the origin (1, 0). Moving both together leaves that unchanged, so the fixtures stay.
    Affine placement = Host().ToWorld();
    if (_body)
        placement.origin -= _body->_objectPosition;
    if (!_fixtures.empty() && FixturesFit(placement))
        return;
    RemoveFixtures();
    _placement = placement;
    AddFixtures(*holder);
}

// Compares with what the fixtures were made for, not with the previous call, so that moves of
// 0.001 add up until they count. For a circle the placed results are compared, so turning it about
// its own centre remakes nothing.
bool Collider::FixturesFit(const Affine& placement) const {
    if (!_circle)
        return IsNear(placement.origin, _placement.origin) && IsNear(placement.x, _placement.x) &&
               IsNear(placement.y, _placement.y);
    const Circle wanted = Placed(*_circle, placement);
    const auto& present = static_cast<const b2CircleShape&>(*_fixtures.front()->GetShape());
    return IsNear(wanted.center, FromBox2D(present.m_p)) && std::abs(wanted.radius - present.m_radius) < TOLERANCE;
}

void Collider::AddFixtures(b2Body& holder) {
    const auto add = [&](const b2Shape& shape) {
        // The density stays at Box2D's default of zero, so adding a fixture leaves the body's mass
        // alone.
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.isSensor = IsTrigger();
        definition.friction = 0;
        definition.filter.categoryBits = Host().layer;
        definition.userData.pointer = std::bit_cast<std::uintptr_t>(this);
        _fixtures.push_back(holder.CreateFixture(&definition));
    };

    if (_circle) {
        const Circle placed = Placed(*_circle, _placement);
        b2CircleShape shape;
        shape.m_radius = placed.radius;
        shape.m_p = ToBox2D(placed.center);
        if (placed.radius > 0)
            add(shape);
    }
    for (const Polygon& piece : _pieces) {
        // Mirroring makes the determinant negative, hence the absolute value. Area over diagonal
        // stands in for thickness: with a slop of 0.005, a 1 by 0.01 box has an area of 0.01
        // against a limit of about 0.02 and gets no fixture.
        const float area = SignedArea(piece) * std::abs(_placement.Determinant());
        if (area <= MIN_THICKNESS * Length(BoundsOf(piece, _placement).Size()))
            continue;
        std::array<b2Vec2, b2_maxPolygonVertices> corners{};
        std::ranges::transform(piece, corners.begin(), [this](Vec2 point) { return ToBox2D(_placement.Point(point)); });
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int>(piece.size()));
        add(shape);
    }
}

void Collider::RemoveFixtures() {
    for (b2Fixture* fixture : _fixtures)
        fixture->GetBody()->DestroyFixture(fixture);
    _fixtures.clear();
    // Box2D forgets a body's mass whenever it loses a fixture.
    if (_body)
        _body->ApplySettings();
}

} // namespace Engine
