/*
 * Adds the zone's present offset from UTC, daylight saving included, to the system's UTC seconds.
 */
#include "Platform/SystemClock.h"

#include <ctime>

namespace Platform {

Engine::LocalTime SystemClock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Engine::LocalTime{std::chrono::seconds{now + local.tm_gmtoff}};
}

} // namespace Platform
