/*
 * Records engine callbacks as text and compares the whole trace, so a missing, extra or misplaced
 * call shows at once. AddProbe builds a named Probe that appends to the trace, and TakeTrace
 * empties it between steps. The other tests cover the rules scene code leans on: when references
 * become empty, how time stands still, how placement follows parents, and how signals cope with
 * changes while they are raised.
 */
#include "Support/EngineTest.h"
#include "Support/Probe.h"

#include <thread>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SceneTest : public EngineTest {
protected:
    // A probe that writes "name:callback " into the trace.
    Probe& AddProbe(Object& parent, const std::string& name) {
        // The callback is set inside the build function, because objects wake when building is
        // done and "create" would otherwise be missed.
        const Template<Probe> recipe{name, [&](Object& root) -> Probe& {
                                         auto& probe = root.Add<Probe>();
                                         probe.onCallback = [this, name](std::string_view callback) {
                                             trace += fmt::format("{}:{} ", name, callback);
                                         };
                                         return probe;
                                     }};
        return recipe.Instantiate(parent);
    }

    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
};

Routine NoteEveryFrame(std::string& trace) {
    for (;;) {
        co_await NextFrame{};
        trace += "routine ";
    }
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Probe& probe = AddProbe(Scene::Root(), "a");
    probe.StartRoutine(NoteEveryFrame(trace));
    Tween::Delay(probe, 0, [&] { trace += "tween "; });
    // The owner is captured on the main thread, before the new one starts. Joining makes sure that
    // the call is queued before the first frame.
    std::thread([this, owner = Owner(probe)] { MainThread::Post(owner, [this] { trace += "posted "; }); }).join();
    // Destruction waits for the end of the frame, so the probe still gets all of its phases. The
    // second frame adds nothing.
    probe.Host().Destroy();
    RunFrames(2);
    EXPECT_EQ(trace, "a:create a:enable posted a:first a:frame routine tween a:late a:disable a:destroy ");
}

TEST_F(SceneTest, ComponentsWakeInHierarchyOrderOnceTheirObjectIsBuiltAndActive) {
    Ref<Object> sleeper;
    runtime->LoadScene([&](Object& root) {
        AddProbe(AddProbe(root, "a").Host(), "b");
        // Deactivated before building ends, so it isn't even created until someone activates it.
        sleeper = AddProbe(root, "c").Host().SetActive(false);
        EXPECT_EQ(trace, "");
    });
    EXPECT_EQ(TakeTrace(), "a:create a:enable b:create b:enable ");

    // Create comes with the first activation alone, enable with each.
    sleeper->SetActive(true).SetActive(false).SetActive(true);
    EXPECT_EQ(TakeTrace(), "c:create c:enable c:disable c:enable ");
    // Deactivating a also disables its child b. Neither has seen a frame yet, so they never get
    // "first".
    Scene::Root().Children()[0]->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "a:disable b:disable c:first c:frame c:late c:frame c:late ");
}

TEST_F(SceneTest, AnObjectMayDeactivateOrDestroyItselfFromAnyCallback) {
    for (const std::string_view when : {"create", "enable", "first", "frame", "late"}) {
        Ref<Probe> probe;
        std::string seen;
        Scene::Root().Build("parent", [&](Object& parent) {
            probe = parent.AddChild("child").Add<Probe>();
            probe->onCallback = [&](std::string_view callback) {
                // Noted before acting, so the last value is the last callback received, whatever
                // the deactivation triggers.
                seen = callback;
                if (callback == when)
                    parent.SetActive(false).Destroy();
            };
        });
        RunFrames(2);
        EXPECT_FALSE(probe) << when;
        EXPECT_EQ(seen, "destroy") << when;
    }
}

TEST_F(SceneTest, AStaleRefStaysEmptyAndUsingItIsReported) {
    const Ref<Object> stale = Scene::Root().AddChild("old");
    stale->Destroy();
    // A destroyed object stays reachable until the frame ends.
    EXPECT_TRUE(stale);
    RunFrames();
    Probe& user = AddProbe(Scene::Root(), "user");
    EXPECT_FALSE(stale);

    // The owner is alive, so this runs and its use of the empty Ref is logged as an error. The
    // next call has a dead owner and is dropped silently. The frame itself goes on to its late
    // phase.
    MainThread::Post(user, [&] { stale->SetActive(true); });
    MainThread::Post(stale, [&] { ADD_FAILURE() << "ran without an owner"; });
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("empty Ref")));
    EXPECT_THAT(trace, HasSubstr("user:late"));

    const Ref<Probe> fromLastLaunch = user;
    Relaunch();
    AddProbe(Scene::Root(), "new");
    EXPECT_FALSE(fromLastLaunch);
}

TEST_F(SceneTest, BrokenContentInACallbackEndsTheRun) {
    MainThread::Post(Scene::Root(), [] { throw ContentError("fish.json: is broken"); });
    // Unlike other exceptions in callbacks, which are logged, a ContentError leaves the frame as a
    // FatalError.
    EXPECT_THROW(RunFrames(), FatalError);
}

TEST_F(SceneTest, ACoverPausesEverythingButItself) {
    Probe& game = AddProbe(Scene::Root(), "game");
    Probe& ad = AddProbe(Scene::Root(), "ad");
    RunFrames();
    game.StartRoutine(NoteEveryFrame(trace));
    trace.clear();
    const double before = Time::Now();

    App::Cover(ad);
    RunFrames();
    // Both are told of the pause, but the covering object keeps getting its frames. The game's
    // routine stands still along with the clock.
    EXPECT_EQ(TakeTrace(), "game:blur ad:blur game:pause ad:pause ad:frame ad:late ");
    EXPECT_EQ(Time::Now(), before);

    // Leaving and returning under the cover is no news to a game that is paused already.
    runtime->SetInBackground(true);
    RunFrames();
    runtime->SetInBackground(false);
    EXPECT_EQ(TakeTrace(), "");

    // Disabled before the cover is lifted, so the ad hears neither resume nor focus.
    ad.SetActive(false);
    App::Uncover();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "ad:disable game:resume game:focus game:frame routine game:late ");
}

TEST_F(SceneTest, TimeStandsWhileAnyFreezeIsHeldAndAStallIsCapped) {
    TimeFreeze consent;
    TimeFreeze offline;
    consent.Hold();
    offline.Hold();
    consent.Release();
    // Releasing twice counts once. Otherwise it would use up the hold of the other freeze.
    consent.Release();
    Run(1);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_NEAR(Time::RealNow(), 1, 1e-4);

    offline.Release();
    // A frame of 30 seconds advances the game by the cap instead.
    runtime->Step(30);
    EXPECT_FLOAT_EQ(Time::Delta(), Runtime::MAX_FRAME_TIME);
}

TEST_F(SceneTest, PlacementFollowsParentsAndMirrors) {
    Object& parent = Scene::Root().AddChild("parent").SetLocalPosition({10, 0});
    Object& child = parent.AddChild("child").SetLocalPosition({1, 0});
    EXPECT_EQ(child.Position(), Vec2(11, 0));

    parent.SetRotation(90).SetScale({2, -2});
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and added to (10, 0).
    EXPECT_LT(Distance(child.Position(), {10, 2}), 1e-4f);
    child.SetPosition({3, 4}).SetWorldRotation(30);
    EXPECT_LT(Distance(child.Position(), {3, 4}), 1e-4f);
    EXPECT_NEAR(AngleOf(child.ToWorld().x), 30, 1e-3f);

    parent.SetScale(0);
    // No local position can reach a point under a scale of 0, so it becomes zero rather than
    // infinite.
    EXPECT_EQ(child.SetPosition({5, 5}).LocalPosition(), Vec2());
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsWhenTheParentIsResized) {
    Object& panel = Scene::Root().AddChild("panel").SetSize({400, 200});
    Object& inner = panel.AddChild("inner").Stretch({10, 20});
    Object& corner = inner.AddChild("corner").Place(Anchor::TOP_RIGHT, {-5, -5}, {10, 10});
    // The centred panel ends at (200, 100), the margins of 10 and 20 leave (190, 80), and the
    // offset of -5 gives (185, 75).
    EXPECT_EQ(corner.Position(), Vec2(185, 75));

    // With its pivot at the bottom left the panel spans 0 to 800 and 0 to 200, so the same steps
    // give (785, 175).
    panel.SetWidth(800).SetPivot(Anchor::BOTTOM_LEFT);
    EXPECT_EQ(inner.Size(), Vec2(780, 160));
    EXPECT_EQ(corner.Position(), Vec2(785, 175));
}

TEST_F(SceneTest, ASignalSkipsDeadOwnersAndAppliesChangesFromTheNextRaise) {
    Signal<int> signal;
    Entity keeper;
    auto mortal = std::make_unique<Entity>();
    signal.Add(keeper, [&](int value) {
        trace += fmt::format("first{} ", value);
        mortal.reset();
        // The raise in progress still reaches "last", as clearing counts from the next one. Adding
        // after clearing keeps the new handler.
        signal.Clear();
        signal.Add(keeper, [&](int next) { trace += fmt::format("added{} ", next); });
    });
    signal.Add(*mortal, [&](int) { trace += "mortal "; });
    signal.Add(keeper, [&](int value) { trace += fmt::format("last{} ", value); });
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_EQ(trace, "first1 last1 added2 ");
}

TEST(Calendar, ReadsOnlyRealDatesInTheOneSpelling) {
    for (const std::string_view text : {"2026-03-01", "2024-02-29", "0001-01-01", "9999-12-31"})
        EXPECT_EQ(Calendar::Format(Calendar::Parse(text).value_or(Date{})), text);
    for (const std::string_view text :
         {"", "2026-02-30", "2026-3-1", "2026/03/01", "2026-03-01 ", "-026-03-01", "yesterday!"})
        EXPECT_FALSE(Calendar::Parse(text)) << text;
}

} // namespace
