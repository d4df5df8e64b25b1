/*
 * Joins routines that await one another into a chain that shares one Wait record. Awaiting a
 * Routine passes the caller's record on and starts it, and its end resumes the caller. The timed
 * waits write into that record what RoutineRunner checks before it resumes the waiter.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Failure.h"
#include "Engine/Routines/RoutineRunner.h"
#include "Engine/Scene/Time.h"

namespace Engine {
namespace {

Detail::Wait& BeginWait(Routine::Frame routine) {
    // Replacing the whole record also clears the deadlines and the condition of the wait before.
    return *routine.promise().wait = {.waiter = routine, .sinceFrame = Time::Frame()};
}

} // namespace

std::coroutine_handle<> Routine::promise_type::ResumeCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // After a failure the caller stays suspended, so nothing past its co_await runs.
    if (promise.caller && !promise.wait->failed)
        return promise.caller;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
    wait->failed = true;
    ReportCurrentException();
}

Routine::Frame Routine::await_suspend(Frame caller) noexcept {
    _frame.promise().caller = caller;
    _frame.promise().wait = caller.promise().wait;
    return _frame;
}

bool RoutineHandle::IsRunning() const {
    return RoutineRunner::IsRunning(_id);
}

void RoutineHandle::Stop() const {
    RoutineRunner::Stop(_id);
}

void NextFrame::await_suspend(Routine::Frame routine) const {
    BeginWait(routine);
}

void Seconds::await_suspend(Routine::Frame routine) const {
    BeginWait(routine).gameDeadline = Time::Now() + _seconds;
}

void RealSeconds::await_suspend(Routine::Frame routine) const {
    BeginWait(routine).realDeadline = Time::RealNow() + _seconds;
}

} // namespace Engine
