#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/core/Clocks.h"

namespace Platform {

class RoutineRun;

/// Behaviour over time, written as a coroutine that awaits the waits below or another routine.
/// It does nothing until it is run or awaited. Take arguments by value, and do not write it as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* Run = nullptr;
        Coroutine Caller;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    // An awaited routine starts at once, and its caller goes on as soon as it ends.
    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller);
    void await_resume() const {}

private:
    friend RoutineRun;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a routine waits for. All that is set must hold before it goes on.
struct Wait {
    int Frames = 1;
    float Seconds = 0;
    TimeKind Kind = TimeKind::Game;
    bool AtEndOfFrame = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
inline Wait Frames(int count) {
    return {.Frames = count};
}
inline Wait Seconds(float seconds, TimeKind kind = TimeKind::Game) {
    return {.Seconds = seconds, .Kind = kind};
}
inline Wait RealSeconds(float seconds) {
    return Seconds(seconds, TimeKind::Real);
}
/// The end of this frame, or of the next when that is where the routine already stands.
inline Wait EndOfFrame() {
    return {.Frames = 0, .AtEndOfFrame = true};
}

/// Tests the condition at once and then every frame.
template <class Condition>
Routine Until(Condition condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace Platform
