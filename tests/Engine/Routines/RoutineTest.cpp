/*
 * Starts coroutines on a Probe and checks in which frame each wait ends and what ends a routine
 * early. The small routines at the top are building blocks: After awaits another routine and then
 * calls a function, so tests nest it to see whether the awaiting side goes on. A routine runs at
 * once up to its first wait, and later waits are resumed by frames.
 */
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using RoutineTest = EngineTest;
using Frames = std::vector<std::uint64_t>;

// Both references are used after suspension, so the caller must keep frames and go alive until the
// routine ends.
Routine WaitsOfEveryKind(Frames& frames, const bool& go) {
    frames.push_back(Time::Frame());
    co_await NextFrame{};
    frames.push_back(Time::Frame());
    co_await Seconds{0.5f};
    frames.push_back(Time::Frame());
    co_await Until{[] { return true; }};
    frames.push_back(Time::Frame());
    co_await Until{[&] { return go; }};
    frames.push_back(Time::Frame());
}

Routine After(Routine inner, std::function<void()> then) {
    // If the inner routine is stopped or fails, this one ends here too and never calls then.
    co_await inner;
    then();
}

Routine GameWait(float seconds) {
    co_await Seconds{seconds};
}

Routine RealWait(float seconds) {
    co_await RealSeconds{seconds};
}

// Acts in its second frame, and counts the frames it lives to see while it holds `token`.
Routine ActAndGoOn(std::function<void()> act, std::shared_ptr<int> token) {
    co_await NextFrame{};
    act();
    for (;;) {
        // Runs once more even when act has just stopped the routine, since a running coroutine can
        // be ended at its next wait at the earliest.
        ++*token;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, RunsAtOnceAndResumesWhenEachWaitIsOver) {
    Frames frames;
    bool go = false;
    bool ended = false;
    const RoutineHandle handle =
        Spawn<Probe>().StartRoutine(After(WaitsOfEveryKind(frames, go), [&] { ended = true; }));
    RunFrames(40);
    EXPECT_TRUE(handle.IsRunning());
    // The routine reads it through the reference that it holds, which the analyzer does not see in a coroutine.
    go = true; // NOLINT(clang-analyzer-deadcode.DeadStores)
    RunFrames();
    // Half a second is 30 frames, from 1 to 31. A condition that holds already costs no frame, and
    // go is set after frame 40, so it is seen in 41.
    EXPECT_THAT(frames, ElementsAre(0, 1, 31, 31, 41));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyRealWaitsEndWhileTimeIsFrozen) {
    auto& owner = Spawn<Probe>();
    TimeFreeze freeze;
    freeze.Hold();
    const RoutineHandle game = owner.StartRoutine(GameWait(1));
    const RoutineHandle real = owner.StartRoutine(RealWait(1));
    Run(2);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(RoutineTest, EndsAtItsNextWaitHoweverItEndsItself) {
    Ref<Probe> owner;
    RoutineHandle handle;
    const std::vector<std::function<void()>> endings{
        [&] { handle.Stop(); },
        [&] { owner->StopAllRoutines(); },
        [&] { owner->Host().SetActive(false).SetActive(true); },
        [&] { owner->Host().Destroy(); },
    };
    for (const auto& ending : endings) {
        owner = Spawn<Probe>();
        const auto token = std::make_shared<int>();
        handle = owner->StartRoutine(After(ActAndGoOn(ending, token), [] { ADD_FAILURE(); }));
        RunFrames(5);
        EXPECT_EQ(*token, 1);
        // The routine's frame held the other copy of the token, so a count of 1 proves that it was
        // freed.
        EXPECT_EQ(token.use_count(), 1) << "its frame was not released";
    }
}

TEST_F(RoutineTest, AFailureIsLoggedAndEndsThoseWhoAwaitIt) {
    // The inner After throws once its wait is over. The outer one must end without its function,
    // and the error is logged once, not per level.
    const RoutineHandle handle = Spawn<Probe>().StartRoutine(
        After(After(GameWait(0), [] { throw std::runtime_error("snapped"); }), [] { ADD_FAILURE(); }));
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("snapped")));
}

} // namespace
