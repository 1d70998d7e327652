/*
 * Keeps the states that one layer is playing, the current one last and those fading out before it.
 * Enter adds a state, Advance moves time, fades and events on, Due finds a transition without
 * taking it, and MixInto hands the weighted clips to the skeleton. The weights of the playing
 * states add up to 1, which Enter and Fade both preserve. Progress counts runs and is not wrapped,
 * so 2.5 is halfway through the third.
 */
#include "platform/animation/LayerPlayback.h"

#include "platform/animation/Skeleton.h"

namespace Platform {
namespace {

using Blend = std::array<float, AnimationController::MaxBlend>;

// Bounds the cost of transitions that interrupt each other's fades.
constexpr size_t MaxPlaying = 4;

// Summed frames fall just short of a round time, which would cost a whole frame.
constexpr float Rounding = 1e-4f;

// Seconds for one run, as the clips' lengths weighted by their share. A quarter of 2 s and three
// quarters of 4 s make 3.5 s, or 1.75 s at a Speed of 2. Without motions it is 1 s, and a written
// Length is still divided by Speed.
float LengthOf(const AnimationController::State& state, const Blend& blend) {
    float length = state.Motions.empty() ? 1 : 0;
    for (size_t index = 0; index < state.Motions.size(); ++index) {
        length += blend[index] * state.Motions[index].Clip->Length;
    }
    return state.Length.value_or(length) / state.Speed;
}

// Takes events after from, up to and including to, so that neighbouring frames do not tell one
// twice; a start at 0 includes 0 itself. From 0.9 to 1.1, a looping clip tells an event at .95 in
// lap 0 and one at .05 in lap 1. A clip that does not loop has lap 0 alone.
void CollectEvents(const AnimationClip& clip, float from, float to, float weight, std::vector<ClipEvent>& events) {
    const int firstLap = clip.Loop ? static_cast<int>(from) : 0;
    const int lastLap = clip.Loop ? static_cast<int>(to) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationClip::Event& event : clip.Events) {
            const float moment = static_cast<float>(lap) + event.Progress;
            if ((moment > from || from == 0) && moment <= to) events.push_back({event.Name, event.Argument, weight});
        }
    }
}

}  // namespace

LayerPlayback::LayerPlayback(const AnimationController& controller, size_t layer)
    : _controller(controller), _layer(controller.Layers[layer]) {
    _playing.reserve(MaxPlaying);
    Restart();
}

void LayerPlayback::Restart() {
    Enter(_layer.Start, 0);
    // Must follow Enter, which leaves this flag alone. It makes the next Begin return true.
    _begun = false;
}

StateInfo LayerPlayback::Info(std::span<const float> parameters, float seconds) const {
    const AnimationController::State& state = _controller.States[State()];
    return {state.Name, LengthOf(state, state.Blend(parameters)), _playing.back().Progress, seconds};
}

void LayerPlayback::Advance(float seconds, std::span<const float> parameters, std::vector<ClipEvent>& events) {
    // Fades first, so that events carry this frame's weights and states that have faded out tell
    // none.
    if (_playing.size() > 1) Fade(seconds);
    for (Playing& playing : _playing) {
        const AnimationController::State& state = _controller.States[playing.State];
        const Blend blend = state.Blend(parameters);
        const float speed = state.SpeedBy ? parameters[*state.SpeedBy] : 1;
        // Counts time whatever the speed, so AfterSeconds can be reached even in a state that
        // stands still.
        playing.Seconds += seconds;
        // Also keeps a paused frame at progress 0 from telling the events at 0 again.
        if (!(seconds * speed > 0)) continue;

        // At most a whole run a frame, so that even an endless speed (a length of no time) stays a number.
        const float from = playing.Progress;
        playing.Progress += std::min(seconds * speed / LengthOf(state, blend), 1.0f);
        if (std::abs(playing.Progress - 1) < Rounding) playing.Progress = std::max(playing.Progress, 1.0f);
        for (size_t index = 0; index < state.Motions.size(); ++index) {
            if (blend[index] == 0) continue;
            CollectEvents(*state.Motions[index].Clip, from, playing.Progress, playing.Weight * blend[index], events);
        }
    }
}

void LayerPlayback::Fade(float seconds) {
    const float before = _playing.back().Weight;
    const float after = before + seconds / _fade;
    if (after >= 1) _playing.erase(_playing.begin(), _playing.end() - 1);
    // Shrinks the others to fill what the current state leaves. When it goes from .25 to .5, they
    // are scaled by .5 / .75, so their .75 becomes .5. No division by 0 arises, as the current
    // weight stays below 1 while others play.
    for (Playing& playing : _playing) playing.Weight *= (1 - after) / (1 - before);
    _playing.back().Weight = std::min(after, 1.0f);
}

const AnimationController::Transition* LayerPlayback::Due(std::span<const float> parameters) const {
    const Playing& current = _playing.back();
    const auto isDue = [&](const AnimationController::Transition& transition) {
        if (current.Progress < transition.AtProgress || current.Seconds + Rounding < transition.AfterSeconds)
            return false;
        return std::ranges::all_of(transition.Conditions, [&](const auto& each) { return each.Holds(parameters); });
    };
    // Transitions from any state go before the state's own, and within each list the first one due
    // wins.
    for (const auto& transition : _layer.FromAnyState) {
        // Without Again, a condition that stays true would enter the same state anew each frame.
        if ((transition.To != current.State || transition.Again) && isDue(transition)) return &transition;
    }
    for (const auto& transition : _controller.States[current.State].Transitions) {
        if (isDue(transition)) return &transition;
    }
    return nullptr;
}

void LayerPlayback::Enter(size_t state, float fade) {
    // With no fade, or no joints to show it on, the old states go at once.
    if (fade <= 0 || _controller.Joints.empty()) _playing.clear();
    if (_playing.size() == MaxPlaying) {
        // The oldest state gives its weight to the next oldest before it goes, which keeps the sum
        // at 1.
        _playing[1].Weight += _playing[0].Weight;
        _playing.erase(_playing.begin());
    }
    // A state alone has full weight. One that joins others starts at 0 and is raised by Fade.
    _playing.push_back({.State = state, .Weight = _playing.empty() ? 1.0f : 0.0f});
    _fade = fade;
}

void LayerPlayback::MixInto(Skeleton& skeleton, std::span<const float> parameters) const {
    for (const Playing& playing : _playing) {
        const AnimationController::State& state = _controller.States[playing.State];
        const Blend blend = state.Blend(parameters);
        for (size_t index = 0; index < state.Motions.size(); ++index) {
            const AnimationController::Motion& motion = state.Motions[index];
            // A state at half weight whose blend gives a clip .4 passes that clip on with .2.
            const float weight = playing.Weight * blend[index];
            if (weight > 0) skeleton.Mix(*motion.Clip, motion.JointOfTrack, playing.Progress, weight);
        }
    }
    skeleton.EndLayer(_layer.Additive);
}

}  // namespace Platform
