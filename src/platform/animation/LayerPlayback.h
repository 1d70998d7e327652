#pragma once

#include "platform/animation/AnimationController.h"
#include "platform/animation/Animator.h"

namespace Platform {

/// Where one animator is in one layer of its controller: the current state, and those still fading out.
class LayerPlayback {
public:
    LayerPlayback(const AnimationController& controller, size_t layer);

    void Restart();
    /// True for the first call after a restart.
    bool Begin() { return !std::exchange(_begun, true); }

    size_t State() const { return _playing.back().State; }
    StateInfo Info(std::span<const float> parameters, float seconds) const;

    /// Moves time on and appends the clip events that were passed.
    void Advance(float seconds, std::span<const float> parameters, std::vector<ClipEvent>& events);
    /// The first transition that may be taken now.
    const AnimationController::Transition* Due(std::span<const float> parameters) const;
    void Enter(size_t state, float fade);

    void MixInto(Skeleton& skeleton, std::span<const float> parameters) const;

private:
    struct Playing {
        size_t State = 0;
        float Weight = 1;
        float Progress = 0;
        float Seconds = 0;
    };

    void Fade(float seconds);

    const AnimationController& _controller;
    const AnimationController::Layer& _layer;
    std::vector<Playing> _playing;  // The current state is the last.
    float _fade = 0;
    bool _begun = false;
};

}  // namespace Platform
