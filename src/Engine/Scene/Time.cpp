/*
 * Steps the shared frame clock and counts the freezes that stop game time.
 */
#include "Engine/Scene/Time.h"

#include <utility>

namespace Engine {

void Time::Advance(float realSeconds, bool gameRuns) {
    s_clock.realDelta = realSeconds;
    s_clock.delta = gameRuns ? realSeconds * Scale() : 0;
    s_clock.realNow += s_clock.realDelta;
    s_clock.now += s_clock.delta;
    ++s_clock.frame;
}

// Each freeze counts once at most: after two calls of Hold, one Release takes its whole share
// back.
void TimeFreeze::Hold() {
    if (!std::exchange(_held, true))
        ++Time::s_clock.frozenCount;
}

void TimeFreeze::Release() {
    if (std::exchange(_held, false))
        --Time::s_clock.frozenCount;
}

} // namespace Engine
