#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {
// What a started routine, or the routine it waits for, is waiting for.
struct Wait {
    std::coroutine_handle<> waiter;
    std::uint64_t sinceFrame = 0;
    double gameDeadline = 0;
    double realDeadline = 0;
    bool (*holds)(void* condition) = nullptr;
    void* condition = nullptr;
    bool failed = false;
};
} // namespace Detail

// A timed routine: a coroutine that a component starts with StartRoutine, or that another routine awaits.
//
//     Routine Door::CloseSoon() {
//         co_await Seconds{2};
//         co_await Until{[this] { return IsClear(); }};
//         co_await SwingShut();
//     }
//
// A routine outlives its caller's temporaries, so it takes its arguments by value and is never a lambda with
// captures. GCC 12 destroys a lambda written inside a co_await expression twice: give such a lambda only
// references, pointers and numbers to capture, or name it on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Detail::Wait* wait = nullptr;
        Frame caller;

        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Frame await_suspend(Frame caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// A started routine. A default handle names none, and letting a handle go does not stop its routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself goes on as far as its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;

    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

// Waits until the next frame, also while game time is frozen.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Frame routine) const;
};

// Waits that long in game time, and at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : _seconds(seconds) {}
    void await_suspend(Routine::Frame routine) const;

private:
    float _seconds;
};

// Waits that long in real time, and at least until the next frame.
class RealSeconds : public std::suspend_always {
public:
    explicit RealSeconds(float seconds) : _seconds(seconds) {}
    void await_suspend(Routine::Frame routine) const;

private:
    float _seconds;
};

// Waits until the condition holds. It is asked at once, and then once a frame.
template <class Condition> class Until {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

public:
    explicit Until(Condition condition) : _condition(condition) {}

    bool await_ready() { return static_cast<bool>(_condition()); }
    void await_suspend(Routine::Frame routine) {
        NextFrame{}.await_suspend(routine);
        Detail::Wait& wait = *routine.promise().wait;
        wait.holds = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        wait.condition = this;
    }
    void await_resume() const noexcept {}

private:
    Condition _condition;
};

} // namespace Engine
