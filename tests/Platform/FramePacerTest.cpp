/*
 * Feeds the pacer invented clock times, so that jittery and late frames are checked exactly and
 * without sleeping.
 */
#include "Platform/FramePacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Platform::FramePacer;

namespace {

constexpr int RATE = 60;
constexpr FramePacer::Clock::time_point START;

TEST(FramePacer, JitterNeitherShowsInTheFramesNorAddsUp) {
    FramePacer pacer(START);
    // Frames begin 0 to 3 ms late; after 59 of them the next is due at 60/60 s.
    for (int frame = 0; frame < RATE - 1; ++frame)
        EXPECT_EQ(pacer.BeginFrame(pacer.NextFrameDue(RATE) + frame % 4 * 1ms, RATE), 1.0f / RATE);
    EXPECT_LT(abs(pacer.NextFrameDue(RATE) - (START + 1s)), 1us);
}

TEST(FramePacer, ASlowFrameCountsInFullAndIsNotCaughtUpWith) {
    FramePacer pacer(START);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(START + 50ms, RATE), 0.05f);
    EXPECT_GT(pacer.NextFrameDue(RATE), START + 66ms);
}

} // namespace
