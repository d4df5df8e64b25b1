#pragma once

#include <cstdint>

namespace Engine {

// The frame clock, in seconds. Game time is real time multiplied by the time scale.
class Time {
public:
    // This frame's length.
    static float Delta() { return s_clock.delta; }
    static float RealDelta() { return s_clock.realDelta; }
    // The time since the launch.
    static double Now() { return s_clock.now; }
    static double RealNow() { return s_clock.realNow; }
    static std::uint64_t Frame() { return s_clock.frame; }

    static float Scale() { return s_clock.frozenCount > 0 ? 0.0f : 1.0f; }

private:
    friend class Runtime;
    friend class TimeFreeze;

    struct Clock {
        double now;
        double realNow;
        std::uint64_t frame;
        float delta;
        float realDelta;
        int frozenCount;
    };

    static void Advance(float realSeconds, bool gameRuns);

    static inline Clock s_clock{};
};

// Holds the time scale at 0. Game time runs again, from the next frame, once no freeze is held by anybody.
class TimeFreeze {
public:
    TimeFreeze() = default;
    ~TimeFreeze() { Release(); }
    TimeFreeze(const TimeFreeze&) = delete;
    TimeFreeze& operator=(const TimeFreeze&) = delete;

    void Hold();
    void Release();

private:
    bool _held = false;
};

} // namespace Engine
