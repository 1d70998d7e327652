#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Platform {

/// Game time follows the time scale and stands still in a pause; real time does not.
enum class TimeKind { Game, Real };

/// A world's time, in seconds since it began. It changes only between frames.
class GameClock {
public:
    static constexpr float FixedStep = 0.02f;

    double Time(TimeKind kind = TimeKind::Game) const { return kind == TimeKind::Game ? _time : _realTime; }
    double RealTime() const { return _realTime; }
    /// The length of this frame.
    float Delta(TimeKind kind = TimeKind::Game) const { return kind == TimeKind::Game ? _delta : _realDelta; }
    float RealDelta() const { return _realDelta; }
    std::int64_t Frame() const { return _frame; }

    /// Whether the moment has come, forgiving the rounding of summed frames.
    bool Reached(double moment, TimeKind kind = TimeKind::Game) const { return Time(kind) + Rounding >= moment; }

    float Scale() const { return _scale; }
    /// Takes effect with the next frame.
    void SetScale(float scale) { _scale = std::max(scale, 0.0f); }

    /// While something that is not the game covers the screen, frames go by in which no time of either kind passes.
    void SetHeld(bool held) { _held = held; }
    /// The length of this frame for whatever holds the clock.
    float UnheldDelta() const { return _unheldDelta; }

    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    float FixedStepFraction() const { return std::clamp(static_cast<float>(_unstepped / FixedStep), 0.0f, 1.0f); }

    void BeginFrame(float realDelta) {
        ++_frame;
        _unheldDelta = realDelta;
        _realDelta = _held ? 0 : realDelta;
        _delta = _realDelta * _scale;
        _realTime += _realDelta;
        _time += _delta;
        _unstepped += _delta;
    }

    /// Uses up one fixed step, if one is due.
    bool TakeFixedStep() {
        if (_unstepped + Rounding < FixedStep) return false;
        _unstepped -= FixedStep;
        return true;
    }

private:
    static constexpr double Rounding = 1e-5;

    double _time = 0, _realTime = 0, _unstepped = 0;
    float _delta = 0, _realDelta = 0, _unheldDelta = 0, _scale = 1;
    bool _held = false;
    std::int64_t _frame = 0;
};

/// The date and time of the outside world, in UTC. Tests hand a world one of their own.
class WallClock {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

    virtual ~WallClock() = default;
    virtual TimePoint Now() const { return std::chrono::floor<TimePoint::duration>(std::chrono::system_clock::now()); }
};

}  // namespace Platform
