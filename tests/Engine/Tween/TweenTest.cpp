/*
 * Plays tweens and sequences on one object and reads its position and scale at chosen times.
 * MoveTo is linear, so expected positions follow by simple proportion, and count tallies
 * callbacks. Time advances through Run in usual frames, or through a single Step where time left
 * over within one frame matters.
 */
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return object->LocalPosition().x; }
    Tween MoveTo(float x, float duration) const { return Tween::LocalX(object, x, duration, Ease::Linear); }

    Ref<Object> object = Scene::Root().AddChild("object");
    int calls = 0;
    Tween::Callback count = [this] { ++calls; };
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEndsExactly) {
    const Tween tween = Tween::LocalX(object, 20, 1).After(0.5f).OnComplete(object, count);
    // Moved after the tween was made but before its delay is over, so it starts from 10: 10 + 0.75
    // * 10 = 17.5. An inactive object is tweened all the same.
    object->SetLocalX(10).SetActive(false);
    Run(1);
    EXPECT_NEAR(X(), 17.5f, 1e-3f) << "OutQuad is three quarters there at half time";
    Run(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_FALSE(tween.IsAlive());
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CyclesRestartReturnOrCarryOn) {
    struct Case {
        Cycle mode;
        float inSecondCycle, atEnd;
    };
    // A quarter into the second cycle, Restart is at 2, Yoyo is on its way back at 8 - 2 = 6 and
    // Incremental is at 8 + 2 = 10.
    for (const Case c : {Case{Cycle::Restart, 2, 8}, {Cycle::Yoyo, 6, 0}, {Cycle::Incremental, 10, 16}}) {
        object->SetLocalX(0);
        MoveTo(8, 1).Cycles(2, c.mode);
        Run(1.25f);
        EXPECT_NEAR(X(), c.inSecondCycle, 1e-3f);
        Run(1);
        EXPECT_EQ(X(), c.atEnd);
    }
}

TEST_F(TweenTest, ASequenceChainsGroupsAndCarriesLeftOverTime) {
    Sequence(object)
        .Then(MoveTo(1, 0.01f))
        .With(Tween::Scale(object, 2, 0.03f))
        .Call(count)
        .Wait(0.02f)
        .Then(Sequence(object).Then(MoveTo(11, 0.1f)))
        .OnComplete(object, count);
    // The group lasts as long as its longest part, 0.03 s, and the wait ends at 0.05. The
    // remaining 0.05 s go into the inner move, half of the way from 1 to 11.
    runtime->Step(0.1f);
    EXPECT_NEAR(X(), 6, 1e-3f);
    EXPECT_EQ(object->Scale(), Vec2(2));
    EXPECT_EQ(calls, 1);
    runtime->Step(0.05f);
    EXPECT_EQ(X(), 11);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallsOrPlaysBackwards) {
    const Tween restart = Sequence(object).Call(count).Then(MoveTo(4, 1)).Call(count).Loop(Cycle::Restart);
    Run(2.5f);
    // Two full cycles make four calls, and the third has made its first.
    EXPECT_EQ(calls, 5);
    EXPECT_NEAR(X(), 2, 1e-3f);
    restart.Stop();

    object->SetLocalX(0);
    Sequence(object).Then(MoveTo(4, 1)).Then(MoveTo(12, 1)).Loop(Cycle::Yoyo);
    // Backwards, the second move is undone before the first: 12 to 4, then 4 to 0.
    for (const float expected : {2.0f, 4.0f, 8.0f, 12.0f, 8.0f, 4.0f, 2.0f, 0.0f, 2.0f}) {
        Run(0.5f);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
}

TEST_F(TweenTest, StoppingOrDestroyingATargetEndsItsSequenceWithoutCallbacks) {
    for (const bool destroy : {false, true}) {
        object = Scene::Root().AddChild("object");
        // The sequence belongs to the root, but one of its parts targets the object, and losing
        // that part ends the whole.
        const Tween sequence = Sequence(Scene::Root()).Wait(0.5f).Then(MoveTo(1, 1)).Call(count);
        Tween::Delay(object, 1, count);
        destroy ? object->Destroy() : Tween::StopAll(object);
        Run(2);
        EXPECT_FALSE(sequence.IsAlive());
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(TweenTest, ACallbackMayStopItsSequenceStartOthersAndDestroyItsTarget) {
    Sequence(object)
        .Call([&] {
            // Stops the sequence that is making this call. The hundred tweens started meanwhile
            // belong to the root and must all survive.
            Tween::StopAll(object);
            for (int i = 0; i < 100; ++i)
                Tween::Delay(Scene::Root(), 0, count);
            object->Destroy();
        })
        .Call([] { ADD_FAILURE(); });
    RunFrames(2);
    EXPECT_EQ(calls, 100);
}

TEST_F(TweenTest, AnOldHandleNeverStopsANewTween) {
    const Tween old = MoveTo(1, 0);
    RunFrames();
    const Tween fresh = MoveTo(2, 1);
    // The old tween has ended, and its handle must not act on a later one.
    old.Stop();
    EXPECT_TRUE(fresh.IsAlive());
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileTimeIsFrozen) {
    TimeFreeze freeze;
    freeze.Hold();
    MoveTo(5, 1);
    Tween::Scale(object, 3, 1).RealTime();
    Run(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object->Scale(), Vec2(3));
}

TEST_F(TweenTest, RotationTakesTheShorterWayUnlessItsStartIsGiven) {
    object->SetRotation(350);
    Tween::Rotation(object, 10, 1, Ease::Linear);
    Run(0.5f);
    // From 350 to 10 is 20 degrees by way of 360, so half time is at 0 or 360, which DeltaAngle
    // treats alike.
    EXPECT_NEAR(DeltaAngle(object->Rotation(), 0), 0, 1e-2f);
    Run(0.5f);
    // A given start keeps the full turn: a quarter of -360 is -90.
    Tween::Rotation(object, -360, 1, Ease::Linear).From(0);
    Run(0.25f);
    EXPECT_NEAR(object->Rotation(), -90, 1e-2f);
}

TEST_F(TweenTest, OverlappingShakesAndPunchesLeaveNothingBehind) {
    for (int i = 0; i < 3; ++i) {
        Tween::ShakePosition(object, {1, 1}, 0.3f);
        Tween::PunchScale(object, 0.2f, 0.3f);
        // Two frames are far shorter than the 0.3 s of each effect, so the three rounds overlap.
        // An effect that took the shaken place for its start would leave an offset.
        RunFrames(2);
        EXPECT_GT(X(), 0.1f);
        EXPECT_GT(object->Scale().y, 1.02f);
    }
    Run(1);
    EXPECT_LT(Length(object->LocalPosition()), 1e-4f);
    EXPECT_LT(Distance(object->Scale(), {1, 1}), 1e-4f);
}

} // namespace
