/*
 * Builds timelines as sorted lists of steps and plays them against the world's clock. Each tick a
 * Player adds the frame's time and calls Advance, first for every step boundary passed and then
 * for the current time. Advance finishes the laps that have gone by and runs the current one
 * forwards or backwards, and nested timelines take the same path in their own time. Step stages
 * and the lap counter live in the timeline itself, so the Player works on a private copy.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "platform/scene/World.h"

namespace Platform {
namespace {

constexpr float Endless = std::numeric_limits<float>::infinity();

// Summed frames fall just short of a round time, which would cost a whole frame.
constexpr double Rounding = 1e-5;

}  // namespace

class Tween::Player final : public Stream<>::Handler {
public:
    Player(Tween tween, const GameClock& clock) : _tween(std::move(tween)), _clock(clock) {}

    void Call() override {
        _time += _clock.Delta(_tween._unscaled ? TimeKind::Real : TimeKind::Game);
        const auto time = static_cast<float>(_time > 0 ? _time + Rounding : 0);
        // A long frame stops at every moment that it passes, so that calls and changes come in the order of their
        // times, however deeply their timelines are nested.
        while (true) {
            // Starting below 0 makes time 0 a moment of its own. A frame of 0.5 seconds over calls
            // at 0.1 and 0.3 advances to 0, 0.1, 0.3 and then 0.5, with the rounding placing each
            // stop just past its moment.
            const float moment = (_reached < 0 ? 0 : _tween.NextMoment(_reached)) + static_cast<float>(Rounding);
            // At large times a float cannot hold so small an addition, so a moment that does not
            // move on must end the loop.
            if (moment >= time || moment <= _reached) break;
            _tween.Advance(moment, 0, *this);
            if (HasEnded()) return;
            _reached = moment;
        }
        _tween.Advance(time, 0, *this);
        _reached = time;
        // An endless timeline has an infinite duration and never gets here.
        if (time >= _tween.Duration()) End();
    }

private:
    void Drop() override { _tween = {}; }

    Tween _tween;
    const GameClock& _clock;
    double _time = 0;
    float _reached = -1;
};

Tween::Tween(Change change, float seconds, Ease ease) {
    // A change of no length is applied once, with share 1.
    Insert({.Length = std::max(seconds, 0.f), .Apply = std::move(change), .Easing = ease});
}

Tween& Tween::Then(Tween next) {
    // The end so far becomes the start of what is appended, and With reuses it: after a change of
    // 1 second, Then(b).With(c) starts both b and c at 1.
    _lastAppended = _lapLength;
    return With(std::move(next));
}

Tween& Tween::With(Tween other) {
    return At(_lastAppended, std::move(other));
}

Tween& Tween::At(float seconds, Tween other) {
    // Braced initialisers are evaluated in order, so the duration is read before the timeline is
    // moved from.
    Insert({.Start = seconds, .Length = other.Duration(), .Nested = std::move(other)});
    return *this;
}

Tween& Tween::Wait(float seconds) {
    _lastAppended = _lapLength;
    _lapLength += std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::Call(std::function<void()> call) {
    _lastAppended = _lapLength;
    if (call) Insert({.Start = _lapLength, .Call = std::move(call)});
    return *this;
}

Tween& Tween::Loop(int laps, LoopKind kind) {
    // Any negative count means forever, and 0 counts as one lap.
    _laps = laps < 0 ? Forever : std::max(laps, 1);
    _loopKind = kind;
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

float Tween::Duration() const {
    // A lap without length cannot be repeated over time, so even an endless loop of it ends at
    // once.
    if (_lapLength == 0) return 0;
    return _laps == Forever ? Endless : _lapLength * static_cast<float>(_laps);
}

Subscription Tween::Play(World& world) const {
    return world.GetScheduler().On(Phase::Tweens).Add(new Player(*this, world.Clock()));
}

Subscription Tween::Play(Component& owner) const {
    Subscription playing = Play(owner.GetWorld());
    owner.Own(playing.Share());
    return playing;
}

void Tween::Insert(Step step) {
    _lapLength = std::max(_lapLength, step.Start + step.Length);
    // Steps with the same start stay in the order they were added, which is also the order they
    // run in.
    const auto place = std::ranges::upper_bound(_steps, step.Start, {}, &Step::Start);
    _steps.insert(place, std::move(step));
}

float Tween::NextMoment(float time) const {
    if (_lapLength == 0 || time >= Duration()) return Endless;
    const int lap = LapAt(time);
    // An endless nested timeline makes the lap infinitely long, and infinity times 0 is not a
    // number, so lap 0 is kept out of the product.
    const float lapStart = lap == 0 ? 0 : _lapLength * static_cast<float>(lap);
    float next = lapStart + _lapLength;
    // Backwards there are no calls, and changes only undo themselves.
    if (IsBackwards(lap)) return next;

    const float inLap = time - lapStart;
    for (const Step& step : _steps) {
        // Steps are sorted by start, so the first one still to come ends the search. With steps
        // from 0 to 1 and from 0.5 to 2, the moment after 0.2 is 0.5.
        if (step.Start > inLap) return std::min(next, lapStart + step.Start);
        if (step.Start + step.Length <= inLap) continue;
        next = std::min(next, lapStart + step.Start + step.Length);
        if (!step.Apply && !step.Call) {
            next = std::min(next, lapStart + step.Start + step.Nested.NextMoment(inLap - step.Start));
        }
    }
    return next;
}

int Tween::LapAt(float time) const {
    if (_laps == 1 || _lapLength == 0) return 0;
    // The very end belongs to the last lap: three laps of 2 seconds at time 6 would otherwise give
    // lap 3, when the last is 2.
    return time >= Duration() ? _laps - 1 : static_cast<int>(time / _lapLength);
}

// The end is told exactly, or rounding could leave the last steps short of theirs.
float Tween::TimeInLap(float time, int lap) const {
    float passed = _lapLength;
    if (time < Duration()) passed = lap == 0 ? time : std::max(time - _lapLength * static_cast<float>(lap), 0.f);
    // A backwards lap counts down: 0.5 seconds into a lap of 2 gives 1.5.
    return IsBackwards(lap) ? _lapLength - passed : passed;
}

void Tween::Advance(float time, float lapsBefore, const Activity& playing) {
    const auto runTo = [&](float timeInLap) {
        // Onward loops add whole laps to the share: halfway through a linear change in the third
        // lap it is 2.5.
        const float laps = lapsBefore + (_loopKind == LoopKind::Onward ? static_cast<float>(_lap) : 0);
        if (IsBackwards(_lap))
            RunBackwards(timeInLap, laps);
        else
            RunForwards(timeInLap, laps, playing);
    };
    for (const int lap = LapAt(time); _lap < lap; ++_lap) {
        runTo(IsBackwards(_lap) ? 0 : _lapLength);
        if (playing.HasEnded()) return;
        // Takes every step that has started back to share 0, last one first, so the next lap
        // starts from the original values.
        if (_loopKind == LoopKind::Restart) RunBackwards(0, lapsBefore);
        // After a forward lap that will be run back, the stages must stay: RunBackwards skips
        // waiting steps and would undo nothing.
        if (_loopKind != LoopKind::BackAndForth || IsBackwards(_lap)) RearmSteps();
    }
    runTo(TimeInLap(time, _lap));
}

void Tween::RunForwards(float time, float lapsBefore, const Activity& playing) {
    for (Step& step : _steps) {
        if (step.Start > time || playing.HasEnded()) return;
        // Keeps a call from running twice in a lap, and a finished change from overwriting later
        // ones.
        if (step.Stage == Step::Progress::Done) continue;
        // On ending, a nested timeline is given its exact length, so that it finishes its last lap
        // too.
        const bool ends = time >= step.Start + step.Length;
        step.Stage = ends ? Step::Progress::Done : Step::Progress::Running;
        if (step.Apply)
            step.Apply(lapsBefore + step.Share(time));
        else if (step.Call)
            step.Call();
        else
            step.Nested.Advance(ends ? step.Length : time - step.Start, lapsBefore, playing);
    }
}

void Tween::RunBackwards(float time, float lapsBefore) {
    // Undoes steps in reverse, so where several change the same property the earliest one has the
    // last word.
    for (auto backwards = _steps.rbegin(); backwards != _steps.rend(); ++backwards) {
        Step& step = *backwards;
        // Steps that never started have nothing to undo, and those that end before this time have
        // not been reached yet on the way back.
        if (step.Stage == Step::Progress::Waiting || time > step.Start + step.Length) continue;
        step.Stage = time < step.Start ? Step::Progress::Waiting : Step::Progress::Running;
        if (step.Apply)
            step.Apply(lapsBefore + (time <= step.Start ? 0 : step.Share(time)));
        else
            step.Nested.Rewind(std::max(time - step.Start, 0.f), lapsBefore);
    }
}

void Tween::Rewind(float time, float lapsBefore) {
    // A nested loop may have left its steps anywhere, so all of them are brought to their place.
    if (_laps != 1) {
        for (Step& step : _steps) step.Stage = Step::Progress::Running;
    }
    _lap = LapAt(time);
    RunBackwards(TimeInLap(time, _lap), lapsBefore);
}

// Resets nested lap counters as well, or a nested loop would think its laps already played. This
// timeline's own counter is left to Advance, which is still counting with it.
void Tween::RearmSteps() {
    for (Step& step : _steps) {
        step.Stage = Step::Progress::Waiting;
        step.Nested._lap = 0;
        step.Nested.RearmSteps();
    }
}

}  // namespace Platform
