/*
 * Timers and routine runs sit as handlers in streams and test their deadlines when a phase is
 * emitted. All runs share one stream that is emitted for two phases, so a run also compares the
 * phase with the one it waits for. An await inside a coroutine only records what comes next, and
 * the loop in `Resume` acts on it after the coroutine has suspended.
 */
#include "platform/reactive/Scheduler.h"

namespace Platform {
namespace {

/// A wait that has begun.
struct Deadline {
    Deadline(const GameClock& clock, const Wait& wait)
        : Frame(clock.Frame() + wait.Frames), Time(clock.Time(wait.Kind) + wait.Seconds), Kind(wait.Kind) {}

    bool IsReached(const GameClock& clock) const { return clock.Frame() >= Frame && clock.Reached(Time, Kind); }

    std::int64_t Frame;
    double Time;
    TimeKind Kind;
};

class Timer final : public Stream<>::Handler {
public:
    Timer(const GameClock& clock, const Wait& wait, bool repeats, Scheduler::Action action)
        : _clock(clock), _due(clock, wait), _period(wait.Seconds), _repeats(repeats), _action(std::move(action)) {}

    void Call() override {
        if (!_due.IsReached(_clock)) return;
        if (_repeats) {
            // Counts on from the due time to keep the beat: due at 10.5 with a period of 0.5 and
            // called at 10.6, it is next due at 11.0. Called at 11.7, it is next due at 12.2.
            _due.Time += _period;
            // Ticks missed in a long frame are dropped, not made up for.
            if (_clock.Reached(_due.Time, _due.Kind)) _due.Time = _clock.Time(_due.Kind) + _period;
        } else {
            // Marked as ended before the action runs, so its subscription already reads as
            // finished in there.
            End();
        }
        _action();
    }

private:
    void Drop() override { _action = nullptr; }

    const GameClock& _clock;
    Deadline _due;
    float _period;
    bool _repeats;
    Scheduler::Action _action;
};

}  // namespace

/// Drives one routine and those that it awaits.
class RoutineRun final : public Stream<Phase>::Handler {
public:
    RoutineRun(const GameClock& clock, Routine routine) : _clock(clock), _routine(std::move(routine)) {
        // The empty caller marks the outermost routine, whose end is the end of the run.
        Enter(_routine->_coroutine, {});
    }

    void Enter(Routine::Coroutine callee, Routine::Coroutine caller) {
        callee.promise() = {this, caller};
        _innermost = callee;
    }

    void WaitFor(const Wait& wait) {
        _due.emplace(_clock, wait);
        _phase = wait.AtEndOfFrame ? Phase::EndOfFrame : Phase::Routines;
    }

    void Call(const Phase& phase) override {
        if (phase == _phase && _due && _due->IsReached(_clock)) Resume();
    }

    void Resume() {
        _due.reset();
        while (!_due && !HasEnded()) {
            _innermost.resume();
            // Not done means that it has set a deadline, which stops the loop, or entered another
            // routine, which the next pass starts. When an inner routine is done, its caller goes
            // on in the next pass of the same call.
            if (!_innermost.done()) continue;
            _innermost = _innermost.promise().Caller;
            if (!_innermost) End();
        }
    }

private:
    void Drop() override { _routine.reset(); }

    const GameClock& _clock;
    std::optional<Routine> _routine;
    Routine::Coroutine _innermost;
    std::optional<Deadline> _due;
    Phase _phase = Phase::Routines;
};

void Routine::await_suspend(Coroutine caller) {
    caller.promise().Run->Enter(_coroutine, caller);
}

void Wait::await_suspend(Routine::Coroutine waiting) const {
    waiting.promise().Run->WaitFor(*this);
}

Subscription Scheduler::After(float seconds, Action action, TimeKind kind) {
    return On(Phase::Timers).Add(new Timer(_clock, {0, seconds, kind}, false, std::move(action)));
}

Subscription Scheduler::Every(float seconds, Action action, TimeKind kind) {
    return On(Phase::Timers).Add(new Timer(_clock, {0, seconds, kind}, true, std::move(action)));
}

Subscription Scheduler::AfterFrames(int frames, Action action) {
    // No seconds are asked for, so the frame count decides: 3 set in frame 10 is due in frame 13.
    return On(Phase::Timers).Add(new Timer(_clock, Frames(frames), false, std::move(action)));
}

Subscription Scheduler::Run(Routine routine) {
    auto* run = new RoutineRun(_clock, std::move(routine));
    // Added before the first step, so a routine that runs through at once gives back a
    // subscription that has already ended.
    Subscription subscription = _routines.Add(run);
    run->Resume();
    return subscription;
}

void Scheduler::RunPhase(Phase phase) {
    _phases[static_cast<size_t>(phase)].Emit();
    if (phase == Phase::Routines || phase == Phase::EndOfFrame) _routines.Emit(phase);
}

}  // namespace Platform
