#pragma once

#include <functional>
#include <vector>

#include "platform/reactive/Subscription.h"
#include "platform/tween/Ease.h"

namespace Platform {

class Component;
class World;

enum class LoopKind {
    Restart,       ///< Jumps back to the start values.
    BackAndForth,  ///< Every second lap runs backwards, without its calls.
    Onward,        ///< Every lap adds its change to that of the last.
};

/// A timeline of changes, waits and calls: a single move as much as a whole sequence. It is a plain value that does
/// nothing until it is played, so it can be returned and placed inside another. `Changes.h` has the moves.
///
///     _show = FadeTo(group, 1, 0.3f).With(ScaleTo(panel, 1, 0.3f, Ease::OutBack)).Call(done).Unscaled().Play(*this);
class Tween {
public:
    static constexpr int Forever = -1;

    /// Applies a share of a change: 0 at its start, 1 at its end, beyond both where it overshoots or loops onward.
    /// It is first called when its step starts, which is the moment to read a start value.
    using Change = std::function<void(float share)>;

    /// An empty timeline, to append to.
    Tween() = default;
    Tween(Change change, float seconds, Ease ease);

    /// Appends `next` after everything so far.
    Tween& Then(Tween next);
    /// Starts `other` together with the step appended last.
    Tween& With(Tween other);
    /// Starts `other` so many seconds from the start.
    Tween& At(float seconds, Tween other);
    Tween& Wait(float seconds);
    /// Appends a call, which takes no time. An empty one is left out.
    Tween& Call(std::function<void()> call);

    /// Plays the whole timeline `laps` times; there and back are two laps.
    Tween& Loop(int laps = Forever, LoopKind kind = LoopKind::Restart);
    /// Runs on real time, so also while the game is paused. Only the outermost timeline's choice counts.
    Tween& Unscaled(bool unscaled = true);

    /// With all its laps; infinite when it loops forever.
    float Duration() const;

    /// Runs a copy from the world's next tween step on, whether or not its objects are active. Ending the
    /// subscription, also from one of its own calls, stops it where it is and drops its remaining calls.
    Subscription Play(World& world) const;
    /// The same, and it ends with the component at the latest. To let it run unattended: `Own(tween.Play(*this))`.
    Subscription Play(Component& owner) const;

private:
    class Player;
    struct Step;

    /// Each of these returns as soon as a call has ended `playing`.
    void Advance(float time, float lapsBefore, const Activity& playing);
    void RunForwards(float time, float lapsBefore, const Activity& playing);
    void RunBackwards(float time, float lapsBefore);
    void Rewind(float time, float lapsBefore);
    void RearmSteps();
    /// The first moment after `time` at which a step of this timeline, or of one nested in it, starts or ends.
    float NextMoment(float time) const;

    int LapAt(float time) const;
    float TimeInLap(float time, int lap) const;
    bool IsBackwards(int lap) const { return _loopKind == LoopKind::BackAndForth && lap % 2 == 1; }
    void Insert(Step step);

    std::vector<Step> _steps;  // By start time.
    float _lapLength = 0;
    float _lastAppended = 0;
    int _laps = 1;
    int _lap = 0;
    LoopKind _loopKind = LoopKind::Restart;
    bool _unscaled = false;
};

/// A change, a call or a nested timeline.
struct Tween::Step {
    enum class Progress { Waiting, Running, Done };

    float Start = 0;
    float Length = 0;
    Change Apply;
    Ease Easing = Ease::Linear;
    std::function<void()> Call;
    Tween Nested;
    Progress Stage = Progress::Waiting;

    float Share(float time) const { return time >= Start + Length ? 1 : Eased(Easing, (time - Start) / Length); }
};

}  // namespace Platform
