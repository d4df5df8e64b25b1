/*
 * Moves the schedule on by one period while frames begin nearly on time, and restarts it from the
 * clock after a late one.
 */
#include "Platform/FramePacer.h"

#include <utility>

namespace Platform {
namespace {

constexpr std::chrono::milliseconds JITTER{6};

} // namespace

FramePacer::Clock::time_point FramePacer::NextFrameDue(int framesPerSecond) const {
    return _frameStart + Clock::duration(std::chrono::seconds{1}) / framesPerSecond;
}

float FramePacer::BeginFrame(Clock::time_point now, int framesPerSecond) {
    const Clock::time_point due = NextFrameDue(framesPerSecond);
    // At 50 frames a second, a frame begun 25 ms after the last counts as 20 and the next is due
    // at 40; one begun at 30 counts as 30.
    if (now - due > JITTER)
        return std::chrono::duration<float>(now - std::exchange(_frameStart, now)).count();
    _frameStart = due;
    return 1.0f / static_cast<float>(framesPerSecond);
}

} // namespace Platform
