#pragma once

#include <array>
#include <functional>

#include "platform/core/Clocks.h"
#include "platform/reactive/Routine.h"
#include "platform/reactive/Stream.h"

namespace Platform {

/// The parts of a frame, in their order.
enum class Phase {
    Input,
    Loads,      ///< Finished web requests and loads; a scene change.
    FixedTick,  ///< This and the next two run once a fixed step: none, one or more times a frame.
    Physics,
    Contacts,
    Tick,  ///< After the components' per-frame calls.
    Timers,
    Routines,
    Tweens,
    Navigation,
    Animation,
    LateTick,  ///< After the components' late calls.
    Effects,   ///< Particles and sound.
    Layout,
    EndOfFrame,
};

/// Calls things later: timers, routines and the phases of a frame. Nothing fires inside the call that sets it.
class Scheduler {
public:
    using Action = std::function<void()>;

    explicit Scheduler(const GameClock& clock) : _clock(clock) {}

    const GameClock& Clock() const { return _clock; }

    /// `On(Phase::Tick).Subscribe(...)` is called every frame, at any time scale.
    const Stream<>& On(Phase phase) const { return _phases[static_cast<size_t>(phase)]; }

    Subscription After(float seconds, Action action, TimeKind kind = TimeKind::Game);
    /// First after one period, and at most once a frame.
    Subscription Every(float seconds, Action action, TimeKind kind = TimeKind::Game);
    /// Counts frames at any time scale; 1 is the next frame.
    Subscription AfterFrames(int frames, Action action);

    /// Takes the routine's first step at once.
    Subscription Run(Routine routine);

    /// The world's way to carry out a phase.
    void RunPhase(Phase phase);

private:
    const GameClock& _clock;
    std::array<Stream<>, static_cast<size_t>(Phase::EndOfFrame) + 1> _phases;
    Stream<Phase> _routines;
};

}  // namespace Platform
