/*
 * Starts, steps and ends the engine for a test, moving the manual clock and the runtime by the
 * same frame length.
 */
#include "Support/EngineTest.h"

void EngineTest::TearDown() {
    // Goes first, so that errors logged while the runtime ends count too.
    runtime.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::Relaunch() {
    if (runtime)
        runtime->Quit();
    runtime.emplace(device, settings);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(std::chrono::duration<double>(FRAME));
        runtime->Step(FRAME);
    }
}

void EngineTest::Run(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}
