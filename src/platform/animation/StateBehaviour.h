#pragma once

#include <string_view>

#include "platform/container/Injectable.h"

namespace Platform {

class Animator;

struct StateInfo {
    std::string_view Name;
    /// Seconds that one run through the state takes, before its speed parameter.
    float Length = 0;
    /// Runs through the state so far; it counts on past 1.
    float Progress = 0;
    /// The seconds of this frame.
    float DeltaTime = 0;
};

/// Code on a state of an animation controller. Every animator has instances of its own, injected once from its scope.
class StateBehaviour : public Injectable {
public:
    virtual void OnEnter(Animator&, const StateInfo&) {}
    /// Every frame after that of the entry, up to and including the one in which the state's time runs out.
    virtual void OnUpdate(Animator&, const StateInfo&) {}
    /// Called before the next state's `OnEnter`, but not when the animator restarts.
    virtual void OnExit(Animator&, const StateInfo&) {}
};

}  // namespace Platform
