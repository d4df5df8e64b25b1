#pragma once

#include <chrono>

namespace Platform {

// Keeps frames to a schedule. A frame that begins about on time counts as exactly one period, so that the physics
// takes the same number of steps in each; the schedule makes up for the difference, so no time is lost.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : _frameStart(start) {}

    Clock::time_point NextFrameDue(int framesPerSecond) const;
    // Begins the frame, at or after the time it was due, and gives its length in seconds.
    float BeginFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _frameStart;
};

} // namespace Platform
