/*
 * Keeps the started routines in a list and resumes those whose wait is over. Start runs a routine
 * as far as its first wait, and each Advance then checks its Wait record and resumes the innermost
 * waiter. Stopping, failing, finishing or losing the owner only makes IsRunning false; the
 * coroutine is destroyed later, by ReleaseEnded.
 */
#include "Engine/Routines/RoutineRunner.h"

#include "Engine/Failure.h"
#include "Engine/Log.h"
#include "Engine/PerRun.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"

#include <list>

namespace Engine {
namespace {

// Sums of frame times may fall a hair short of a round deadline.
constexpr double TIME_SLACK = 1e-5;

// Never reused, so that a handle from an earlier run names nothing.
std::uint64_t s_lastId = 0;

bool IsOver(const Detail::Wait& wait) {
    // The condition is asked last, once the frame and both deadlines have passed.
    return Time::Frame() > wait.sinceFrame && Time::Now() + TIME_SLACK >= wait.gameDeadline &&
           Time::RealNow() + TIME_SLACK >= wait.realDeadline && (!wait.holds || wait.holds(wait.condition));
}

} // namespace

struct RoutineRunner::Started {
    std::uint64_t id;
    Ref<Component> owner;
    std::uint32_t ownerEpoch;
    Routine routine;
    Detail::Wait wait{};
    bool stopped = false;

    bool IsRunning() const {
        return !stopped && !wait.failed && !routine._frame.done() && owner && owner->_routineEpoch == ownerEpoch;
    }

    // A failure anywhere, in a condition or in an awaited routine, ends the whole of it.
    void ResumeIfDue() {
        try {
            if (IsRunning() && IsOver(wait))
                wait.waiter.resume();
        } catch (...) {
            // What a routine's body throws goes to unhandled_exception; this catches a condition
            // that throws when IsOver asks it.
            stopped = true;
            ReportCurrentException();
        }
    }
};

struct RoutineRunner::State {
    // A list, because the promises point at the wait inside each element, which must not move when
    // a routine starts another.
    std::list<Started> started;
};

RoutineRunner::State& RoutineRunner::GetState() {
    static PerRun<State> s_state;
    return *s_state;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!owner.IsActiveInHierarchy()) {
        Log::Error("A routine of {} cannot start: its object is inactive", owner.TypeName());
        return {};
    }
    GetState().started.push_back({++s_lastId, owner, owner._routineEpoch, std::move(routine)});
    Started& started = GetState().started.back();
    // This comes before the first resume, as the first co_await already writes to the record.
    started.routine._frame.promise().wait = &started.wait;
    started.routine._frame.resume();
    return RoutineHandle(started.id);
}

RoutineRunner::Started* RoutineRunner::Find(std::uint64_t id) {
    // Ids start at 1, so 0 is a default handle.
    if (id == 0)
        return nullptr;
    auto& started = GetState().started;
    const auto found = std::ranges::find(started, id, &Started::id);
    return found == started.end() ? nullptr : &*found;
}

bool RoutineRunner::IsRunning(std::uint64_t id) {
    const Started* started = Find(id);
    return started && started->IsRunning();
}

void RoutineRunner::Stop(std::uint64_t id) {
    if (Started* started = Find(id))
        started->stopped = true;
}

void RoutineRunner::Advance() {
    ReleaseEnded();
    // Routines started during this loop join at the end and are reached too, but IsOver holds them
    // until a later frame.
    for (Started& started : GetState().started)
        started.ResumeIfDue();
    ReleaseEnded();
}

void RoutineRunner::ReleaseEnded() {
    GetState().started.remove_if([](const Started& started) { return !started.IsRunning(); });
}

} // namespace Engine
