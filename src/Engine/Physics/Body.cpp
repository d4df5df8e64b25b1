/*
 * Ties a scene object to a Box2D body that exists only while the component is live and simulated.
 * JoinOrLeaveWorld makes and removes that body; settings and velocity are kept in fields so that
 * they outlast it. FollowObject takes the object's moves into Box2D, and FinishStep takes the
 * outcome of a step back to the object if the body is dynamic.
 */
#include "Engine/Physics/Body.h"

#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/b2_body.h>

namespace Engine {
namespace {

// Heavy enough to shove any dynamic body aside.
constexpr float CARRIED_MASS = 10000;

} // namespace

Body::Body(Type type) : _type(type), _mass(type == Type::Carried ? CARRIED_MASS : 1) {}

void Body::SetMass(float mass) {
    _mass = mass;
    ApplySettings();
}

void Body::SetDamping(float damping) {
    _damping = damping;
    ApplySettings();
}

void Body::SetContinuous(bool continuous) {
    _continuous = continuous;
    ApplySettings();
}

void Body::SetSimulated(bool simulated) {
    _simulated = simulated;
    JoinOrLeaveWorld();
}

Vec2 Body::Velocity() const {
    return _body ? FromBox2D(_body->GetLinearVelocity()) : _restingVelocity;
}

void Body::SetVelocity(Vec2 velocity) {
    _restingVelocity = velocity;
    if (_body)
        _body->SetLinearVelocity(ToBox2D(velocity));
}

void Body::AddForce(Vec2 force) {
    // Without a body the force is dropped, whereas SetVelocity and AddImpulse still count. The
    // `true` wakes a sleeping body.
    if (_body)
        _body->ApplyForceToCenter(ToBox2D(force), true);
}

void Body::AddImpulse(Vec2 impulse) {
    // Divides by the mass, which therefore must not be zero. An impulse of 6 on a mass of 2 adds 3
    // to the velocity.
    SetVelocity(Velocity() + impulse / _mass);
}

void Body::OnEnable() {
    Host().ReportMoves();
    JoinOrLeaveWorld();
}

void Body::OnDisable() {
    JoinOrLeaveWorld();
}

void Body::OnMoved() {
    // Marked once, however often the object moves, until FollowObject clears the flag.
    if (_body && !std::exchange(_moved, true))
        PhysicsWorld::Get().MarkMoved(*this);
}

// Box2D visits even its disabled bodies in every step, so one that is not simulated is taken out altogether.
void Body::JoinOrLeaveWorld() {
    const bool wanted = _simulated && IsLive();
    if (wanted == (_body != nullptr))
        return;
    if (wanted) {
        _sweptTo = _objectPosition = Host().Position();
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        definition.position = ToBox2D(_objectPosition);
        definition.linearVelocity = ToBox2D(_restingVelocity);
        _body = &PhysicsWorld::Get().Add(*this, definition);
        ApplySettings();
        for (Collider* collider : _colliders)
            collider->OnMoved();
    } else {
        // Must be read while the body still exists; the next join starts with this velocity.
        _restingVelocity = Velocity();
        for (Collider* collider : _colliders)
            collider->_fixtures.clear();
        PhysicsWorld::Get().Remove(*this);
        _body = nullptr;
    }
}

void Body::ApplySettings() {
    if (!_body)
        return;
    const b2MassData mass{_mass, {0, 0}, 0};
    _body->SetMassData(&mass);
    _body->SetLinearDamping(_damping);
    _body->SetBullet(_continuous);
}

void Body::FollowObject() {
    _moved = false;
    const Vec2 position = Host().Position();
    // FinishStep stores the position it gave the object, so a move made by physics itself compares
    // equal here and is not sent back.
    if (_body && std::exchange(_objectPosition, position) != position)
        _body->SetTransform(ToBox2D(position), 0);
}

void Body::FinishStep() {
    if (_type == Type::Dynamic) {
        // Reads the position back from the object, so that later comparisons use exactly what it
        // reports.
        _objectPosition = Host().SetPosition(FromBox2D(_body->GetPosition())).Position();
    } else if (FromBox2D(_body->GetPosition()) != _objectPosition) {
        // Other types go where their object goes: whatever the step did to them is undone, and the
        // speed it left is removed.
        _body->SetTransform(ToBox2D(_objectPosition), 0);
        _body->SetLinearVelocity({0, 0});
    }
}

} // namespace Engine
