#pragma once

#include "Engine/Routines/Routine.h"

namespace Engine {

class Component;

// Inside the engine: keeps the started routines and resumes those whose wait is over, oldest first.
class RoutineRunner {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static bool IsRunning(std::uint64_t id);
    static void Stop(std::uint64_t id);

    static void Advance();
    // Destroys the frames of the routines that have ended. No routine may be executing.
    static void ReleaseEnded();

private:
    struct Started;
    struct State;

    static State& GetState();
    static Started* Find(std::uint64_t id);
};

} // namespace Engine
