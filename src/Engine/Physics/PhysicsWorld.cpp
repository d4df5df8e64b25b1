/*
 * Runs the Box2D world in fixed steps and tells components which colliders touch. Advance saves up
 * time and calls Step, which lets the world catch up with moved objects, simulates, gathers the
 * touching pairs, adds those that carried triggers swept over, and reports them last. The pairs of
 * the previous step are kept to tell a new contact from a lasting one. Callbacks run only after
 * Box2D's step has returned, because Box2D does not let bodies or fixtures be made or destroyed
 * during it.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Failure.h"
#include "Engine/PerRun.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsRunner.h"
#include "Engine/Physics/ShapeQueries.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <bit>

namespace Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 4;
constexpr int POSITION_ITERATIONS = 2;
// A frame that falls a hair short of a step still gets one.
constexpr float STEP_SLACK = 1e-5f;

PerRun<PhysicsWorld> s_world;

template <class Visit> void ForEachLayer(Layers layers, const Visit& visit) {
    // Each round clears the lowest set bit, so 0b0110 visits layers 1 and 2.
    for (unsigned bits = layers; bits != 0; bits &= bits - 1)
        visit(static_cast<std::size_t>(std::countr_zero(bits)));
}

} // namespace

void PhysicsRunner::Advance(float seconds) {
    s_world->Advance(seconds);
}

PhysicsWorld& PhysicsWorld::Get() {
    return *s_world;
}

PhysicsWorld::PhysicsWorld() {
    const b2BodyDef ground;
    _ground = _world.CreateBody(&ground);
    _world.SetAllowSleeping(false);
    _world.SetContactFilter(this);
    _world.SetContactListener(this);
}

b2World& PhysicsWorld::Current() {
    // Bodies go first: a collider measures its placement from its body's position and puts its
    // fixtures on the body's Box2D body. Whatever has been destroyed while queued is skipped.
    for (const Ref<Body>& body : _movedBodies)
        if (body)
            body->FollowObject();
    _movedBodies.clear();
    for (const Ref<Collider>& collider : _movedColliders)
        if (collider)
            collider->FollowObject();
    _movedColliders.clear();
    return _world;
}

b2Body& PhysicsWorld::Add(Body& body, const b2BodyDef& definition) {
    _bodies.push_back(&body);
    return *_world.CreateBody(&definition);
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(_bodies, &body);
    // This destroys the body's fixtures too, so no collider may go on using its pointers to them.
    _world.DestroyBody(body._body);
}

void PhysicsWorld::IgnoreContacts(Layers a, Layers b) {
    // Stored in both directions, so that ShouldCollide gets the same answer whichever fixture
    // comes first.
    ForEachLayer(a, [&](std::size_t layer) { _ignored[layer] |= b; });
    ForEachLayer(b, [&](std::size_t layer) { _ignored[layer] |= a; });
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Layers ignored = 0;
    ForEachLayer(LayersOf(*a), [&](std::size_t layer) { ignored |= _ignored[layer]; });
    return (ignored & LayersOf(*b)) == 0;
}

// A carried body is a dynamic one to Box2D, or it would touch nothing static. It must not be held up by what it
// cannot push, though.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    const auto yields = [](b2Fixture* fixture) {
        const Body* body = ColliderOf(*fixture)._body.Get();
        return body && body->_type == Body::Type::Dynamic;
    };
    // One dynamic side is enough: a dynamic body is stopped by a wall or a carried body, while a
    // carried body passes through walls and other carried bodies. A disabled contact still counts
    // as touching, so Step reports it all the same. Box2D enables contacts again at each update,
    // so this has to be decided every time.
    contact->SetEnabled(yields(contact->GetFixtureA()) || yields(contact->GetFixtureB()));
}

void PhysicsWorld::Advance(float seconds) {
    _unsimulatedTime += seconds;
    // The remainder waits for the next call: 0.04 seconds give two steps and leave about 0.0067. A
    // step granted by the slack leaves a tiny negative time, which the next frame pays back.
    while (_unsimulatedTime + STEP_SLACK >= Physics::STEP) {
        _unsimulatedTime -= Physics::STEP;
        Step();
    }
}

void PhysicsWorld::Step() {
    Current().Step(Physics::STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);

    _previousTouches.swap(_touches);
    _touches.clear();
    // Box2D also lists pairs of which only the boxes overlap.
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching())
            NoteTouch(*contact->GetFixtureA(), *contact->GetFixtureB());
    for (Body* body : _bodies) {
        body->FinishStep();
        if (body->_type == Body::Type::Carried)
            SweepTriggers(*body);
    }
    // Stays behind the loop, since a callback may add or remove bodies and so change the list
    // being walked.
    ReportTouches();
}

// However far a carried body has jumped since the last step, its triggers touch all that lay on the way.
void PhysicsWorld::SweepTriggers(Body& body) {
    const Vec2 from = std::exchange(body._sweptTo, body._objectPosition);
    const Vec2 path = body._objectPosition - from;
    if (path == Vec2{})
        return;
    for (b2Fixture* trigger = body._body->GetFixtureList(); trigger; trigger = trigger->GetNext()) {
        if (!trigger->IsSensor())
            continue;
        const Sweep sweep{*trigger->GetShape(), from, Normalized(path), Length(path)};
        // Asks the world directly, because Current could remake the very fixtures that this loop
        // is walking.
        QueryFixtures(_world, sweep.Bounds(), ALL_LAYERS, [&](b2Fixture& other) {
            if (other.GetBody() == body._body || !ShouldCollide(trigger, &other))
                return;
            // What it touched when it set out has been reported already.
            if (const auto hit = sweep.Against(other); hit && hit->distance > 0)
                NoteTouch(*trigger, other);
        });
    }
}

void PhysicsWorld::NoteTouch(b2Fixture& a, b2Fixture& b) {
    Collider* first = &ColliderOf(a);
    Collider* second = &ColliderOf(b);
    if (first->_serial > second->_serial)
        std::swap(first, second);
    // With the lower serial in the upper half, a pair has one key whichever way round it came: 7
    // and 3 give 3 above 7. Sorting by key then orders by the first serial and next by the second.
    _touches.push_back({std::uint64_t{first->_serial} << 32U | second->_serial, first, second});
}

void PhysicsWorld::ReportTouches() {
    // A pair comes up several times when a collider has several pieces or a sweep finds it again.
    // The sorted order is also what the binary search relies on in the next step.
    std::ranges::sort(_touches, {}, &Touch::key);
    _touches.erase(std::ranges::unique(_touches, {}, &Touch::key).begin(), _touches.end());
    for (const Touch& touch : _touches) {
        const bool began = !std::ranges::binary_search(_previousTouches, touch.key, {}, &Touch::key);
        // An earlier contact's callback may have taken either of them out of play.
        if (touch.first->_fixtures.empty() || touch.second->_fixtures.empty())
            continue;
        Report(*touch.first, *touch.second, began);
        Report(*touch.second, *touch.first, began);
    }
}

void PhysicsWorld::Report(Collider& own, Collider& other, bool began) {
    const auto tell = [&](const Object& object) {
        // A callback may add components, so they are taken by index.
        for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
            // The count was taken before the loop, so a component added by a callback is not told
            // of this contact.
            Component& component = *object.Components()[i];
            if (component.IsLive())
                Guarded([&] {
                    began ? component.OnContactEnter({own, other}) : component.OnContactStay({own, other});
                });
        }
    };
    // Taken before any callback runs, since one that disables the collider would clear its body.
    const Ref<Object> carrier = own._body;
    tell(own.Host());
    if (carrier && carrier.Get() != &own.Host())
        tell(*carrier);
}

} // namespace Engine
