/*
 * Fires each point at most once per entry of a state. OnEnter clears the marks and fires points at
 * time 0, OnUpdate fires those that progress has reached, and OnExit makes up for points at the
 * very end that no update got to.
 */
#include "frame/animation/AnimationPointCatcher.h"

#include <cmath>
#include <limits>

#include "platform/core/Math.h"

namespace Game::Animation {

namespace {

// The tolerance is a few of the smallest float steps, so a point at 0.001 is left to OnUpdate.
bool AtStart(float normalizedTime) {
    return std::abs(normalizedTime) < std::numeric_limits<float>::denorm_min() * 8;
}

bool AtEnd(float normalizedTime) {
    return std::abs(normalizedTime - 1) < 1e-6f;
}

}  // namespace

void AnimationPointCatcher::Construct(IAnimationEventReceiver* animationEventReceiver) {
    _animationEventReceiver = animationEventReceiver;
}

void AnimationPointCatcher::Fire(Point& point) {
    point._fired = true;
    if (_animationEventReceiver) _animationEventReceiver->FireAnimationEvent(point.PointType);
}

void AnimationPointCatcher::OnEnter(Animator&, const StateInfo&) {
    for (Point& point : _points) {
        point._fired = false;
        if (AtStart(point.NormalizedTime) && point.PointType != AnimationPoint::None) Fire(point);
    }
}

void AnimationPointCatcher::OnUpdate(Animator&, const StateInfo& state) {
    for (Point& point : _points) {
        if (!point._fired && state.Progress >= point.NormalizedTime) Fire(point);
    }
}

void AnimationPointCatcher::OnExit(Animator&, const StateInfo&) {
    // A state left at progress 0.98 still fires its point at 1, but not one at 0.99.
    for (Point& point : _points) {
        if (!point._fired && AtEnd(point.NormalizedTime)) Fire(point);
    }
}

}  // namespace Game::Animation
