/*
 * Runs scenes frame by frame and reads back positions, contact counts and query results. Add
 * places an object with a layer and a collider under the scene root, and a test attaches a Body
 * where something has to move. CountContacts routes a Probe's contact callback into the fixture's
 * two counters. Contacts are told while frames run, whereas casts and point queries can be asked
 * between frames and must answer for the current placement.
 */
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;

namespace {

// Each layer is a bit of its own, so the two never match each other in a query.
constexpr Layers ROCK = 2;
constexpr Layers TOOL = 4;

class PhysicsTest : public EngineTest {
protected:
    static Object& Add(Vec2 position, const Collider::Shape& shape, Layers layer,
                       Collider::Kind kind = Collider::Kind::Solid) {
        Object& object = Scene::Root().AddChild("thing").SetPosition(position);
        object.layer = layer;
        object.Add<Collider>(shape, kind);
        return object;
    }

    void CountContacts(Object& object) {
        object.Add<Probe>().onContact = [this](const Contact&, bool began) { ++(began ? enters : stays); };
    }

    const Rect box{{-1, -1}, {1, 1}};
    int enters = 0;
    int stays = 0;
};

TEST_F(PhysicsTest, ADynamicBodyMovesByItsMassAndStopsAtARock) {
    Add({6, 0}, box, ROCK);
    Object& ball = Add({}, Circle{0.5f}, TOOL);
    auto& body = ball.Add<Body>();
    body.SetMass(2);
    RunFrames();
    // New fixtures must not cost the body its mass.
    ball.SetScale(2);
    // At mass 2 the impulse gives a speed of 4 / 2 = 2, and the force, acting for one frame of
    // 1/60 s, adds 120 / 2 / 60 = 1. Half a second at speed 3 makes 1.5.
    body.AddImpulse({4, 0});
    body.AddForce({120, 0});
    Run(0.5f);
    EXPECT_NEAR(ball.Position().x, 1.5f, 0.01f);

    body.SetSimulated(false);
    Run(1);
    EXPECT_NEAR(ball.Position().x, 1.5f, 0.01f);
    EXPECT_EQ(Physics::ColliderAt(ball.Position()), nullptr);
    // The body keeps its speed through the pause. The scaled ball has radius 1 and the rock begins
    // at x = 5, so the centre stops at 4.
    body.SetSimulated(true);
    Run(2);
    EXPECT_NEAR(ball.Position().x, 4, 0.05f);
}

TEST_F(PhysicsTest, ACarriedBodyTouchesStaticCollidersAndIsNotPushed) {
    for (const auto kind : {Collider::Kind::Trigger, Collider::Kind::Solid}) {
        Relaunch();
        // The counters belong to the fixture and outlast the relaunch, so each pass clears them.
        enters = stays = 0;
        CountContacts(Add({5, 0}, box, ROCK, kind));
        Object& hook = Add({}, Circle{0.5f}, TOOL);
        hook.Add<Body>(Body::Type::Carried);
        Run(5);
        hook.SetPosition({4.5f, 0});
        // The circle now reaches x = 5 and the rock begins at 4. The first frame begins the
        // contact and the other two continue it.
        RunFrames(3);
        EXPECT_EQ(enters, 1);
        EXPECT_EQ(stays, 2);
        EXPECT_EQ(hook.Position(), Vec2(4.5f, 0));
    }
}

TEST_F(PhysicsTest, AFastTriggerTouchesEverythingOnItsWayOnce) {
    for (const float x : {3.0f, 6.0f, 9.0f})
        Add({x, 0}, Circle{0.2f}, ROCK, Collider::Kind::Trigger);
    // Lies beside the path: its lowest point is y = 2.8, while the knife reaches up to 1.
    Add({6, 3}, Circle{0.2f}, ROCK, Collider::Kind::Trigger);
    Object& knife = Add({}, box, TOOL, Collider::Kind::Trigger);
    knife.Add<Body>(Body::Type::Carried);
    CountContacts(knife);
    RunFrames();

    // Jumps over the triggers at 3 and 6 within one frame, so testing just the end position would
    // miss them.
    knife.SetPosition({9, 0});
    RunFrames();
    // Turning remakes its fixtures, which is no new contact.
    knife.SetRotation(20);
    RunFrames();
    EXPECT_EQ(enters, 3);

    Physics::IgnoreContacts(ROCK, TOOL);
    knife.SetPosition({});
    RunFrames();
    EXPECT_EQ(enters, 3);
}

TEST_F(PhysicsTest, AContactMayDestroyBothSides) {
    const Ref<Object> fish = Add({}, Circle{1}, ROCK);
    const Ref<Object> hook = Add({1, 0}, Circle{1}, TOOL);
    fish->Add<Body>();
    hook->Add<Body>(Body::Type::Carried);
    fish->Add<Probe>().onContact = [&](const Contact& contact, bool) {
        ++enters;
        contact.own.Host().SetActive(false).Destroy();
        contact.other.Host().Destroy();
    };
    // One step as long as six usual frames must still report the contact once, although the
    // callback destroys both sides.
    runtime->Step(0.1f);
    RunFrames();
    EXPECT_EQ(enters, 1);
    EXPECT_FALSE(fish || hook);
}

TEST_F(PhysicsTest, CastsFindTheNearestRockWhereItIsNow) {
    Add({9, 0}, box, ROCK);
    Add({2, 0}, box, TOOL);
    Object& rock = Add({0, 50}, box, ROCK);
    RunFrames();
    // No frame runs between this move and the casts, so they must not find the rock at its old
    // place.
    rock.SetPosition({5, 0});

    struct Case {
        Vec2 origin, direction;
        std::optional<float> distance;
    };
    // The rock's face is at x = 4, so a circle of radius 0.5 travels 3.5. From 3.8 it overlaps
    // already, which is a hit at distance 0 when moving in and none when moving out. From -20 the
    // rock is beyond the reach of 10.
    for (const Case& c : {Case{{0, 0}, {1, 0}, 3.5f},
                          {{0, 2}, {1, 0}, {}},
                          {{0, 0}, {0, 0}, {}},
                          {{3.8f, 0}, {1, 0}, 0},
                          {{3.8f, 0}, {-1, 0}, {}},
                          {{-20, 0}, {1, 0}, {}}}) {
        const auto hit = Physics::CastCircle(c.origin, 0.5f, c.direction, 10, ROCK);
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.origin.x << ',' << c.origin.y;
        if (hit && c.distance) {
            EXPECT_NEAR(hit->distance, *c.distance, 0.02f);
            EXPECT_LT(Distance(hit->normal, {-1, 0}), 1e-3f);
        }
    }
    EXPECT_NEAR(Physics::CastRay({}, {1, 0}, 20, ROCK).value_or(CastHit{}).distance, 4, 0.02f);
    EXPECT_FALSE(Physics::CastRay({}, {}, 20, ROCK));
    EXPECT_TRUE(Physics::OverlapsCircle({5, 0}, 0.1f, ROCK));
    // The bounding squares overlap, but the rock's corner at (4, 1) is 1.13 away from the centre,
    // more than the radius.
    EXPECT_FALSE(Physics::OverlapsCircle({3.2f, 1.8f}, 1, ROCK));
}

TEST_F(PhysicsTest, APointPicksTheNearestColliderAndRespectsConcaveMirroredShapes) {
    // Mirrored, the arm covers x from -3 to 0 at y from 2 to 3, and (-1.5, 1.5) falls into the
    // notch.
    Object& bracket = Add({}, Polygon{{0, 0}, {0, 3}, {3, 3}, {3, 2}, {1, 2}, {1, 0}}, ROCK).SetScale({-1, 1});
    const auto& collider = bracket.Get<Collider>();
    EXPECT_EQ(Physics::ColliderAt({-2.5f, 2.5f}), &collider);
    EXPECT_EQ(Physics::ColliderAt({-1.5f, 1.5f}), nullptr);
    EXPECT_TRUE(collider.Contains({-0.5f, 0.5f}));
    EXPECT_FALSE(collider.Contains({-1.5f, 1.5f}));

    Object& knife = Add({-2.5f, 2.5f}, box, TOOL);
    knife.SetDepth(-5);
    EXPECT_EQ(Physics::ColliderAt({-2.5f, 2.5f}), &knife.Get<Collider>());
    // A collider scaled to nothing can't be picked, so the bracket behind it is found again.
    knife.SetScale(0);
    EXPECT_EQ(Physics::ColliderAt({-2.5f, 2.5f}), &collider);
}

} // namespace
